#pragma once
// The bump riders (the player's and the computer's) and their contact burst.

namespace content {

inline constexpr const char* kBumpPlayerTemplate = "BumpPlayer";
inline constexpr const char* kBumpAIEnemyTemplate = "BumpAIEnemy";
inline constexpr const char* kBumpContactBurstTemplate = "BumpContactBurst";

// The platform the riders roll on and their ground ray hits; riders bump into one another.
inline constexpr int kBumpGroundLayer = 10;
inline constexpr int kBumpRiderLayer = 11;

// The riders' ball: its collider's radius, so a ball centred at height 0 rests on a ground at
// -kBumpBallRadius.
inline constexpr float kBumpBallRadius = 0.6f;

void RegisterBumpTemplates();

}  // namespace content
