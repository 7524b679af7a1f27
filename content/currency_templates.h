#pragma once
// The templates of the currencies' flying pieces, registered by name for the currency assets.

#include "engine/core/math.h"

namespace content {

inline constexpr const char* kMoneyPieceTemplate = "MoneyPiece";
// The money coin's colours: its gold face, and the rim and mark around and on it.
inline constexpr engine::Color kCoinFace{1.0f, 0.8f, 0.18f, 1};
inline constexpr engine::Color kCoinRim{0.8f, 0.52f, 0.08f, 1};

// Registers "MoneyPiece". Call before the settings asset is first read: the currency assets
// look their piece template up by name when they load.
void RegisterCurrencyTemplates();

}  // namespace content
