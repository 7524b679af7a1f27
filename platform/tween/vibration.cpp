/*
 * Moves a vector along a list of offsets from its start value, and builds such lists for punches
 * and shakes. PunchPath and ShakePath begin and end their lists at zero, so the vector returns to
 * where Startup found it. PathCore gives each segment an equal share of the eased progress;
 * Startup must run before Apply.
 */
#include "tween/vibration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tween::detail {

using engine::Vector3;

// offsets needs at least two points, as Apply reads a pair; both builders below return three or
// more.
PathCore::PathCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> offsets, float duration)
    : TweenerCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)) {}

void PathCore::Startup() {
    start_ = getter_();
}

void PathCore::Apply(float eased, int /*loop*/) {
    float segments = static_cast<float>(offsets_.size() - 1);
    // Clamped because an overshooting ease would otherwise point outside the list.
    float at = std::clamp(eased, 0.0f, 1.0f) * segments;
    // With 4 offsets, eased 0.5 gives at = 1.5: halfway from point 1 to point 2. At eased 1 the
    // cap keeps index at 2 with frac 1, landing on the last point without reading past it.
    size_t index = std::min(static_cast<size_t>(at), offsets_.size() - 2);
    float frac = at - static_cast<float>(index);
    setter_(start_ + Vector3::LerpUnclamped(offsets_[index], offsets_[index + 1], frac));
}

std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity) {
    int swings = std::max(vibrato, 1);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> path{Vector3::zero()};
    for (int i = 1; i <= swings; ++i) {
        // Swings shrink evenly and the even ones go backwards, scaled by elasticity: 4 swings at
        // 0.5 give 1, -0.375, 0.5, -0.125 times the punch.
        float size = static_cast<float>(swings - i + 1) / static_cast<float>(swings);
        path.push_back(punch * (size * (i % 2 == 1 ? 1.0f : -elasticity)));
    }
    path.push_back(Vector3::zero());
    return path;
}

namespace {

Vector3 RandomDirection(engine::Random::Generator& random) {
    Vector3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    // A vector too short to normalize reliably is replaced by a fixed direction.
    return v.sqrMagnitude() > 1e-6f ? v.normalized() : Vector3::forward();
}

// The direction stretched so that its largest component on the shaken axes is 1 (a jolt then
// reaches the full strength on that axis).
Vector3 Boxed(Vector3 dir, Vector3 strength) {
    // Axes without strength are left out, or a large component there would weaken the visible
    // jolt. If the direction has almost nothing on the shaken axes, all components become 1.
    float m = 0;
    for (int i = 0; i < 3; ++i)
        if (strength[i] != 0) m = std::max(m, std::fabs(dir[i]));
    return m > 1e-4f ? dir / m : Vector3::one();
}

}  // namespace

std::vector<Vector3> ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut,
                               engine::Random::Generator& random) {
    int jolts = std::max(vibrato, 1);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Vector3 dir = randomness > 0 ? Boxed(RandomDirection(random), strength) : Vector3::one();
    std::vector<Vector3> path{Vector3::zero()};
    for (int i = 1; i <= jolts; ++i) {
        if (i > 1) {
            // Each jolt first reverses, then turns by a random angle within randomness. At
            // randomness 0 it swings back and forth on one line and draws no random numbers.
            dir = -dir;
            if (randomness > 0) {
                auto turn = engine::Quaternion::AngleAxis(random.Range(-randomness, randomness),
                                                          RandomDirection(random));
                dir = Boxed(turn * dir, strength);
            }
        }
        // With fadeOut, 4 jolts have sizes 1, 0.75, 0.5 and 0.25; without it each keeps full size
        // until the final return to zero.
        float size = fadeOut ? static_cast<float>(jolts - i + 1) / static_cast<float>(jolts) : 1;
        path.push_back(Vector3::Scale(dir, strength) * size);
    }
    path.push_back(Vector3::zero());
    return path;
}

}  // namespace tween::detail
