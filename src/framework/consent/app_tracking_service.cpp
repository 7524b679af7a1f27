/*
 * Runs a chain of at most two kinds of prompt and reports one answer at its end. Show picks the
 * first prompt from the settings and ShowPopup opens whichever one _popupType names. The answer
 * then goes to OnMockResult, which repeats the dialog or moves on to the system prompt, or to
 * OnTrackingResult, which stores a decision and completes. The waiting callback stays in
 * pendingCallback through the whole chain until Complete takes it.
 */
#include "framework/consent/app_tracking_service.h"

#include "engine/core/application.h"
#include "engine/io/prefs.h"
#include "framework/consent/app_tracking_popup.h"
#include "framework/consent/native_popup.h"
#include "framework/lumo_log.h"
#include "sdk/app_tracking_prompt.h"

namespace Lumoworks::Framework::Consent {

void AppTrackingService::Construct(std::shared_ptr<LumoFrameworkSettings> frameworkSettings) {
    settings = std::move(frameworkSettings);
}

void AppTrackingService::Initialize(Callback onReady) {
    if (onReady) onReady(AppTrackingResult::NotDetermined);
}

AppTrackingResult AppTrackingService::trackingResult() const {
    const int stored = engine::PlayerPrefs::GetInt(kTrackingResultKey, 0);
    // A preference can hold a number outside the enum, so the range is checked before the cast: a
    // stored 7 is logged and read as NotDetermined.
    if (stored < 0 || stored > 3) {
        LumoLog::LogW(kTag, "The stored tracking result " + std::to_string(stored) +
                                " is no result; NotDetermined.");
        return AppTrackingResult::NotDetermined;
    }
    return static_cast<AppTrackingResult>(stored);
}

void AppTrackingService::Show(Callback onResult) {
    // Taken before the open-prompt check so that a second Show during a prompt still replaces the
    // callback. Calling it without a callback keeps the earlier one waiting.
    if (onResult) pendingCallback = std::move(onResult);
    if (openPrompt) {
        LumoLog::LogW(kTag, "The tracking prompt is showing already.");
        return;
    }
    if (!sdk::AppTrackingPrompt::Get().IsAvailable()) {
        LumoLog::LogW(kTag, "This platform has no tracking prompt; NotDetermined.");
        Complete(AppTrackingResult::NotDetermined);
        return;
    }
    if (!settings) LumoLog::LogE(kTag, "No framework settings were given; the defaults ask.");
    const LumoFrameworkSettings defaults;
    const LumoFrameworkSettings& current = settings ? *settings : defaults;
    _popupType =
        current.IsAppTrackingStartsNative() ? PopupType::NativeAppTracking : PopupType::Mock;
    _nativePopupConfig =
        NativePopupConfig(current.AppTrackingOkButton(), current.AppTrackingTermsButton());
    ShowPopup();
}

void AppTrackingService::ShowPopup() {
    // The prompt's answer can arrive after this service is gone. The lambdas test this weak
    // pointer before they touch the captured this.
    std::weak_ptr<int> alive = life;
    engine::Component* prompt = nullptr;
    if (_popupType == PopupType::Mock) {
        const PopupData& texts = _nativePopupConfig.MockPopup;
        prompt = NativePopupFactory(texts.title, texts.message, texts.grantedText, texts.deniedText)
                     .Initialize([this, alive](AppTrackingResult result) {
                         if (!alive.expired()) OnMockResult(result);
                     });
    } else {
        prompt = AppTrackingPopupFactory().Initialize([this, alive](AppTrackingResult result) {
            if (!alive.expired()) OnTrackingResult(result);
        });
    }
    // A prompt that has answered already has shown the next one.
    if (prompt->alive()) openPrompt = prompt;
}

void AppTrackingService::OnMockResult(AppTrackingResult result) {
    // Denied is the terms button here. _popupType is still Mock, so ShowPopup asks the same dialog
    // again, while NotDetermined goes on like a grant.
    if (result == AppTrackingResult::Denied) {
        engine::Application::OpenURL(kTermsOfUseUrl);
        ShowPopup();
        return;
    }
    LumoLog::Log(kTag, std::string("Popup Result : ") + ToString(result));
    // Must change before ShowPopup, which would otherwise open the terms dialog again.
    _popupType = PopupType::NativeAppTracking;
    ShowPopup();
}

void AppTrackingService::OnTrackingResult(AppTrackingResult result) {
    // An undecided answer writes nothing, so a decision stored earlier stays in place.
    if (result != AppTrackingResult::NotDetermined) {
        engine::PlayerPrefs::SetInt(kDidShownKey, 1);
        engine::PlayerPrefs::SetInt(kTrackingResultKey, static_cast<int>(result));
    }
    Complete(result);
}

void AppTrackingService::Complete(AppTrackingResult result) {
    // Emptied before the call, so a callback that starts a new Show can leave its own callback
    // pending without it being cleared here.
    Callback callback = std::move(pendingCallback);
    pendingCallback = nullptr;
    if (callback) callback(result);
}

}  // namespace Lumoworks::Framework::Consent
