/*
 * Keeps the backdrop image in step with the banner. Events drive it while the component is
 * enabled, and Start reads the state LumoFramework holds, which covers a banner loaded before the
 * subscription. Each load sets the height afresh before the tall-screen extra is added, so the
 * extra does not pile up over repeated loads.
 */
#include "framework/loading/banner_background_handler.h"

#include "engine/core/application.h"
#include "engine/ui/ui_rect_transform.h"
#include "framework/lumo_framework.h"

namespace Lumoworks::Framework {

namespace {

// Taller than twice the width.
bool IsTallScreen() {
    const int width = engine::Screen::width();
    // The cast avoids integer division: 1080 x 2340 gives about 2.17 and counts as tall, where
    // whole numbers would give 2. The width test guards the division.
    return width > 0 && static_cast<float>(engine::Screen::height()) / width > 2;
}

}  // namespace

void BannerBackgroundHandler::OnEnable() {
    loadedToken =
        LumoFramework::OnBannerLoaded.Subscribe(lifetime(), [this](float h) { OnBannerLoaded(h); });
    failedToken = LumoFramework::OnBannerFailed.Subscribe(lifetime(), [this] { OnBannerFailed(); });
}

void BannerBackgroundHandler::OnDisable() {
    // OnEnable subscribes anew each time, so subscriptions left in place would double up after a
    // disable and enable.
    LumoFramework::OnBannerLoaded.Unsubscribe(loadedToken);
    LumoFramework::OnBannerFailed.Unsubscribe(failedToken);
}

void BannerBackgroundHandler::Start() {
    if (LumoFramework::IsBannerLoaded) {
        SetShown(true);
        SetHeight(LumoFramework::BannerHeight * 2);
    } else {
        SetShown(false);
    }
    AddTallScreenExtra();
}

void BannerBackgroundHandler::OnBannerLoaded(float height) {
    SetShown(true);
    SetHeight(height * 2);
    AddTallScreenExtra();
}

void BannerBackgroundHandler::OnBannerFailed() {
    SetShown(false);
}

void BannerBackgroundHandler::SetHeight(float height) {
    engine::RectTransform* rect = backgroundImage ? backgroundImage->rectTransform() : nullptr;
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void BannerBackgroundHandler::AddTallScreenExtra() {
    engine::RectTransform* rect = backgroundImage ? backgroundImage->rectTransform() : nullptr;
    // Reads back the height just set: a banner of 50 gives 100, then 170 on a tall screen.
    if (rect && IsTallScreen()) SetHeight(rect->sizeDelta().y + kTallScreenExtra);
}

void BannerBackgroundHandler::SetShown(bool shown) {
    if (backgroundImage) backgroundImage->SetEnabled(shown);
}

}  // namespace Lumoworks::Framework
