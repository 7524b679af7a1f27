#pragma once
// The consent step of start-up: when consent is needed it shows the consent popup and calls back
// once that popup has closed, recording under "ShouldAskForConsent" that consent was asked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/popups/lumo_popup_handler.h"
#include "framework/popups/lumo_popup_on_close_signal.h"

namespace Lumoworks::Framework::Consent {

class LumoGDPRService {
  public:
    static constexpr const char* kTag = "LumoGDPRService";
    static constexpr const char* kShouldAskForConsentKey = "ShouldAskForConsent";
    using Callback = std::function<void()>;

    LumoGDPRService(std::shared_ptr<LumoPopupSignalBus> signalBus,
                    std::shared_ptr<LumoPopupHandler> popupHandler);
    ~LumoGDPRService();
    LumoGDPRService(const LumoGDPRService&) = delete;
    LumoGDPRService& operator=(const LumoGDPRService&) = delete;

    // The device region's two-letter code, for IsGdprApplicable.
    std::string userCountry;

    // True while "ShouldAskForConsent" is 1 (its default).
    bool shouldAskForConsent() const;
    void SetShouldAskForConsent(bool ask);

    // Whether userCountry is one of the countries where the consent rules apply.
    bool IsGdprApplicable() const;
    // The device region's two-letter code.
    std::string GetUserCountry() const;

    // Shows the consent popup when it should be shown; otherwise calls back at once.
    void Init(Callback onConsentCallback, bool shouldShowConsent);
    // Shows the consent popup now; the callback runs once, when this popup closes.
    void ShowConsentDialog(Callback callback);

  private:
    void Drop(engine::EventToken token);

    std::shared_ptr<LumoPopupSignalBus> signalBus;
    std::shared_ptr<LumoPopupHandler> popupHandler;
    // One close subscription per consent popup shown and not closed yet.
    std::vector<engine::EventToken> subscriptions;
};

}  // namespace Lumoworks::Framework::Consent
