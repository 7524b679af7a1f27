#pragma once
// The runners, the turrets' bullet and the dust puff of red-light-green-light.

namespace content {

inline constexpr const char* kRlglPlayerTemplate = "RedLightGreenLightPlayer";
inline constexpr const char* kRlglRunnerTemplate = "RedLightGreenLightRunner";
inline constexpr const char* kRlglBulletTemplate = "RedLightGreenLightBullet";
inline constexpr const char* kDustPuffTemplate = "DustPuff";

// Runners do not bump into one another; bullets reach them.
inline constexpr int kRunnerLayer = 8;
inline constexpr int kBulletLayer = 9;

void RegisterRedLightGreenLightTemplates();

}  // namespace content
