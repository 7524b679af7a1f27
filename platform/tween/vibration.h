#pragma once
// Punches and shakes: a vector value moved off its start along a path of offsets taken at even
// time steps, ending back at the start. Internal to the library.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "tween/tweener_core.h"

namespace tween::detail {

class PathCore final : public TweenerCore {
  public:
    // `offsets` starts and ends at zero.
    PathCore(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
             std::vector<engine::Vector3> offsets, float duration);

  protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

  private:
    std::function<engine::Vector3()> getter_;
    std::function<void(engine::Vector3)> setter_;
    std::vector<engine::Vector3> offsets_;
    engine::Vector3 start_;
};

// Out to `punch`, then `vibrato` swings back and forth that shrink to nothing; elasticity
// (0..1) is how far each swing goes past the start.
std::vector<engine::Vector3> PunchPath(engine::Vector3 punch, int vibrato, float elasticity);

// `vibrato` jolts up to `strength` on each axis, each roughly opposite the last, turned by up
// to `randomness` degrees (0..180) at random; with fadeOut they shrink to nothing.
std::vector<engine::Vector3> ShakePath(engine::Vector3 strength, int vibrato, float randomness,
                                       bool fadeOut, engine::Random::Generator& random);

}  // namespace tween::detail
