#pragma once
// The app-tracking step of start-up and the tracking prompt flow.
//
// Initialize answers NotDetermined at once: start-up shows no prompt. Show() runs the prompt flow
// on a platform that has the prompts: the terms dialog (its terms button opens the terms page and
// asks again, its other answers lead on) and the system tracking prompt, whose decision is stored
// under "Lumoworks.Framework.AppTrackingResult" (with "didShownAppTracking" = 1) and passed to
// the pending callback. Without the prompts the flow answers NotDetermined at once.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "framework/consent/app_tracking_result.h"
#include "framework/consent/native_popup_config.h"
#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Consent {

class AppTrackingService {
  public:
    static constexpr const char* kTag = "AppTrackingService";
    static constexpr const char* kTrackingResultKey = "Lumoworks.Framework.AppTrackingResult";
    static constexpr const char* kDidShownKey = "didShownAppTracking";
    static constexpr const char* kTermsOfUseUrl = "https://lumoworks.example/terms-of-use";

    enum class PopupType { Mock = 0, NativeAppTracking = 1 };
    using Callback = std::function<void(AppTrackingResult)>;

    // The framework's settings record (its one shared copy).
    void Construct(std::shared_ptr<LumoFrameworkSettings> settings);

    // Calls onReady (when given) with NotDetermined at once; shows and stores nothing.
    void Initialize(Callback onReady);

    // The stored result; NotDetermined until a prompt was answered with a decision.
    AppTrackingResult trackingResult() const;

    // Runs the prompt flow, starting with the system prompt or, when the settings say so, the
    // terms dialog (with the settings' button texts); onResult (when given) becomes the pending
    // callback, called once with the final answer. While a prompt is open nothing more is shown
    // (logged) and the latest callback gets the answer.
    void Show(Callback onResult = nullptr);

    // The prompt the flow shows next.
    PopupType popupType() const { return _popupType; }

  private:
    void ShowPopup();
    void OnMockResult(AppTrackingResult result);
    void OnTrackingResult(AppTrackingResult result);
    void Complete(AppTrackingResult result);

    std::shared_ptr<LumoFrameworkSettings> settings;
    PopupType _popupType = PopupType::NativeAppTracking;
    NativePopupConfig _nativePopupConfig;
    Callback pendingCallback;
    engine::Ref<engine::Component> openPrompt;
    // Lets prompt answers that outlive the service go unheard.
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace Lumoworks::Framework::Consent
