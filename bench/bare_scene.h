#pragma once
// What the benches of a level's bare scene share: the scene's world, fresh while the scene is
// built and reset again after it, and its frames timed once the scene has settled.

#include <benchmark/benchmark.h>

#include "engine/core/template.h"
#include "engine/core/world.h"

namespace bench {

// The first member of a bare scene.
class FreshWorld {
  public:
    FreshWorld() { Reset(); }
    ~FreshWorld() { Reset(); }
    FreshWorld(const FreshWorld&) = delete;
    FreshWorld& operator=(const FreshWorld&) = delete;

  private:
    static void Reset() {
        engine::World::Reset();
        engine::Templates::Clear();
    }
};

// Times the scene's frames after two seconds of settling; the count the scene gives at the end
// is the named counter.
template <class Scene>
void TimeBareFrames(benchmark::State& state, const char* counter, int (Scene::*count)() const) {
    Scene scene;
    for (int i = 0; i < 120; ++i)
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
    state.counters[counter] = (scene.*count)();
}

}  // namespace bench
