#pragma once
// The colours the game's screens and figures share: cards, secondary text, the go-ahead green and
// the figures' skin.

#include "engine/core/math.h"

namespace content {

inline constexpr engine::Color kCard{0.16f, 0.15f, 0.22f, 1};
inline constexpr engine::Color kMutedInk{0.78f, 0.77f, 0.84f, 1};
inline constexpr engine::Color kGoGreen{0.22f, 0.74f, 0.42f, 1};
inline constexpr engine::Color kSkin{0.96f, 0.78f, 0.62f, 1};

}  // namespace content
