/*
 * Builds the terms dialog's texts, reading the product name once at construction; both
 * constructors share one wording and differ in the button texts alone.
 */
#include "framework/consent/native_popup_config.h"

#include "engine/core/application.h"

namespace Lumoworks::Framework::Consent {

NativePopupConfig::NativePopupConfig() : NativePopupConfig("Agree", "Terms & Use") {}

NativePopupConfig::NativePopupConfig(std::string grantedText, std::string deniedText)
    : MockPopup{"To play \"" + engine::Application::productName() +
                    "\" you must agree to the Terms and Use from the developer of this app.",
                "I agree to the Terms & Use", std::move(grantedText), std::move(deniedText)} {}

}  // namespace Lumoworks::Framework::Consent
