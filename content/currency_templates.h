#pragma once
// The templates of the currencies' flying pieces, registered by name for the currency assets.

namespace content {

// Registers "MoneyPiece". Call before the settings asset is first read: the currency assets
// look their piece template up by name when they load.
void RegisterCurrencyTemplates();

}  // namespace content
