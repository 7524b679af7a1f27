#pragma once
// The colours the game's screens share: cards, secondary text and the go-ahead green.

#include "engine/core/math.h"

namespace content {

inline constexpr engine::Color kCard{0.16f, 0.15f, 0.22f, 1};
inline constexpr engine::Color kMutedInk{0.78f, 0.77f, 0.84f, 1};
inline constexpr engine::Color kGoGreen{0.22f, 0.74f, 0.42f, 1};

}  // namespace content

// The computer riders' balls, one drawn for each; the player's ball stands apart from them all.
inline constexpr engine::Color kRiderBallColors[] = {
    {0.9f, 0.2f, 0.25f, 1}, {0.98f, 0.82f, 0.15f, 1}, {0.3f, 0.75f, 0.3f, 1},
    {0.2f, 0.4f, 0.95f, 1}, {0.6f, 0.3f, 0.85f, 1},   {0.95f, 0.4f, 0.7f, 1},
    {0.1f, 0.6f, 0.6f, 1},  {0.55f, 0.35f, 0.2f, 1}};
inline constexpr engine::Color kPlayerBallColor{1, 1, 1, 1};
