/*
 * Prepares the update popup when it starts: it builds the store addresses for both platforms and
 * fills the text. UpdateApp() later opens the address of the running platform, so it relies on
 * Init() having run.
 */
#include "framework/popups/update_popup.h"

#include "engine/core/application.h"
#include "framework/lumo_framework.h"
#include "framework/lumo_log.h"
#include "framework/rich_text_format.h"
#include "sdk/in_app_browser.h"

namespace Lumoworks::Framework {

namespace {
constexpr const char* kAppStorePage = "https://apps.apple.com/app/id";
constexpr const char* kPlayStorePage = "https://play.google.com/store/apps/details?id=";
}  // namespace

void UpdatePopup::Init() {
    const LumoFrameworkSettings& settings = LumoFramework::Settings();
    storeUrl.iOS = kAppStorePage + settings.AppleStoreId;
    storeUrl.android = kPlayStorePage + engine::Application::identifier();
    if (!content) {
        LumoLog::LogE(kTag, "The update popup has no text to fill.");
        return;
    }
    // The text on screen is its own format and gets overwritten here, so the placeholders are gone
    // after a successful fill.
    content->SetText(RichTextFormat::Format(
        content->text(),
        {engine::Application::productName(), settings.latestAppVersion, storeText.Value()}, kTag));
}

void UpdatePopup::UpdateApp() {
    sdk::InAppBrowser::OpenURL(storeUrl.Value(), engine::Application::productName());
}

}  // namespace Lumoworks::Framework
