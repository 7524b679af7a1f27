#pragma once
// The one global random generator (xorshift128), with a savable state.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
  public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    // [min, max); min when the range is empty.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // A generator of its own, for code that must not touch the global sequence.
    class Generator {
      public:
        explicit Generator(int seed);
        uint32_t NextUInt();
        int Range(int min, int max);
        float Range(float min, float max);
        float value();
        State state;
    };
};

}  // namespace engine
