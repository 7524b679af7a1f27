#pragma once
// The popups of the game scene, as templates registered by name (engine::Templates).

namespace content {

inline constexpr const char* kNoInternetPopupTemplate = "NoInternetPopup";
inline constexpr const char* kRevealPopupTemplate = "RevealPopup";
inline constexpr const char* kSettingsPopupTemplate = "SettingsPopup";

// Registers the no-internet, second-chance and settings popups under the names above.
void RegisterPopupTemplates();

}  // namespace content
