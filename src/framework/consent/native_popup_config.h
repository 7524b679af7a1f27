#pragma once
// The texts of the two-button dialog that asks for the terms before the system tracking prompt.

#include <string>

namespace Lumoworks::Framework::Consent {

struct PopupData {
    std::string title;
    std::string message;
    std::string grantedText;
    std::string deniedText;
};

struct NativePopupConfig {
    PopupData MockPopup;

    // The title names the application's product; the buttons read "Agree" and "Terms & Use".
    NativePopupConfig();
    // The same with other button texts.
    NativePopupConfig(std::string grantedText, std::string deniedText);
};

}  // namespace Lumoworks::Framework::Consent
