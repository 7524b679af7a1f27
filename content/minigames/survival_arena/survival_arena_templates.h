#pragma once
// The survival arena's players (the person's and the computer's) and its three kinds of drone.

namespace content {

inline constexpr const char* kArenaPlayerHumanTemplate = "ArenaPlayerHuman";
inline constexpr const char* kArenaPlayerAITemplate = "ArenaPlayerAI";
inline constexpr const char* kArenaTrackingDroneTemplate = "ArenaTrackingDrone";
inline constexpr const char* kArenaPatrollingDroneTemplate = "ArenaPatrollingDrone";
inline constexpr const char* kArenaWanderingDroneTemplate = "ArenaWanderingDrone";

// Tiles, fences, walls and bars: what players and drones stand on or bump into.
inline constexpr int kArenaFloorLayer = 12;
// Player controllers and the computer player's trigger.
inline constexpr int kArenaPlayerLayer = 13;
// A dead player's bones; they ignore players and drones.
inline constexpr int kArenaRagdollLayer = 14;
// Drone controllers; they meet only the floor.
inline constexpr int kArenaDroneLayer = 15;
// The drones' beam trigger; it meets only the players.
inline constexpr int kArenaBeamLayer = 16;

void RegisterSurvivalArenaTemplates();

}  // namespace content
