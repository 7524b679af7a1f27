/*
 * Decides from the stored flag and the country whether consent matters, and waits for the consent
 * popup to close. Init either calls back directly or goes to ShowConsentDialog, which opens the
 * popup and subscribes to the close signal on the bus. The tokens in subscriptions tie those
 * handlers to the service's life, because they capture this.
 */
#include "framework/consent/lumo_gdpr_service.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/io/prefs.h"
#include "framework/consent/popup_gdpr.h"
#include "framework/lumo_log.h"
#include "sdk/region_lookup.h"

namespace Lumoworks::Framework::Consent {

namespace {
// Matching is exact and upper case. The United Kingdom is listed under both UK and GB, so either
// code is found.
constexpr std::array<std::string_view, 30> kGdprCountries = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};
}  // namespace

LumoGDPRService::LumoGDPRService(std::shared_ptr<LumoPopupSignalBus> bus,
                                 std::shared_ptr<LumoPopupHandler> handler)
    : signalBus(std::move(bus)), popupHandler(std::move(handler)) {}

LumoGDPRService::~LumoGDPRService() {
    if (!signalBus) return;
    for (engine::EventToken token : subscriptions)
        signalBus->Unsubscribe(token);
}

bool LumoGDPRService::shouldAskForConsent() const {
    // With nothing stored the default 1 applies, so a first run reports that consent should be
    // asked.
    return engine::PlayerPrefs::GetInt(kShouldAskForConsentKey, 1) == 1;
}

void LumoGDPRService::SetShouldAskForConsent(bool ask) {
    engine::PlayerPrefs::SetInt(kShouldAskForConsentKey, ask ? 1 : 0);
}

bool LumoGDPRService::IsGdprApplicable() const {
    // Reads the userCountry field, not the device region, so the field has to be filled before
    // this is called; an empty one matches no entry.
    return std::find(kGdprCountries.begin(), kGdprCountries.end(), userCountry) !=
           kGdprCountries.end();
}

std::string LumoGDPRService::GetUserCountry() const {
    return sdk::RegionLookup::Get().CountryCode();
}

void LumoGDPRService::Init(Callback onConsentCallback, bool shouldShowConsent) {
    if (shouldShowConsent) {
        LumoLog::Log(kTag,
                     "User is applicable for GDPR. Need to get consent. Showing Consent Popup.");
        ShowConsentDialog(std::move(onConsentCallback));
    } else {
        LumoLog::Log(kTag, "User is not Applicable for GDPR.");
        if (onConsentCallback) onConsentCallback();
    }
}

void LumoGDPRService::ShowConsentDialog(Callback callback) {
    if (!popupHandler || !signalBus) {
        LumoLog::LogE(kTag, "No popup handler or signal bus was given; no consent popup.");
        return;
    }
    // Show returns nothing that is used here, so success is seen from the list of active popups
    // growing. The last entry is then taken as the new popup. If the list did not grow, the
    // callback is not called.
    const size_t before = popupHandler->activePopups().size();
    popupHandler->Show<PopupGDPR>(0);
    const std::vector<LumoPopup*> open = popupHandler->activePopups();
    if (open.size() <= before) return;  // not shown; the handler has said why
    const engine::Ref<LumoPopup> shown = open.back();

    // The handler needs its own token to unsubscribe, but the token exists only once Subscribe
    // returns. Both sides share this slot, which is filled right after.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = signalBus->Subscribe(
        [this, shown, token, callback = std::move(callback)](const LumoPopupOnCloseSignal& signal) {
            // The bus carries the close signals of other popups too, and these are passed over
            // while the consent popup exists.
            if (shown && signal.LumoPopup != shown.get()) return;
            Drop(*token);
            if (!shown) return;  // gone without closing
            // Stored before the callback, so code that runs there already reads that consent need
            // not be asked again.
            SetShouldAskForConsent(false);
            if (callback) callback();
        });
    subscriptions.push_back(*token);
}

void LumoGDPRService::Drop(engine::EventToken token) {
    signalBus->Unsubscribe(token);
    // Forgetting the token keeps the destructor from unsubscribing it a second time.
    std::erase(subscriptions, token);
}

}  // namespace Lumoworks::Framework::Consent
