#pragma once
// The user's answer on app tracking, and how the native prompts' answer texts map to it.

#include <optional>
#include <string>

namespace Lumoworks::Framework::Consent {

enum class AppTrackingResult { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The enumerator's name ("NotDetermined", ...).
const char* ToString(AppTrackingResult result);

// The two-button dialog's answer, the pressed button's index: "0" (the granted button)
// Authorized, any other index Denied; nothing for a text that is no index.
std::optional<AppTrackingResult> FromButtonIndex(const std::string& text);

// The system prompt's answer, the status number "0" to "3"; nothing for any other text.
std::optional<AppTrackingResult> FromStatusNumber(const std::string& text);

}  // namespace Lumoworks::Framework::Consent
