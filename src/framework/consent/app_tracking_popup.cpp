/*
 * Asks for tracking permission through a short-lived scene object. The factory creates the object
 * and opens it at once; the answer arrives in OnTrackingResult, which destroys the object and then
 * calls back.
 */
#include "framework/consent/app_tracking_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/lumo_log.h"
#include "sdk/app_tracking_prompt.h"

namespace Lumoworks::Framework::Consent {

void AppTrackingPopup::Open(Callback callback) {
    onResult = std::move(callback);
    // The lambda holds an engine reference and not a plain this, as the object may be gone when
    // the system answers; the answer is then dropped.
    engine::Ref<AppTrackingPopup> self = this;
    sdk::AppTrackingPrompt::Get().RequestAuthorization([self](const std::string& status) {
        if (self) self->OnTrackingResult(status);
    });
}

void AppTrackingPopup::OnTrackingResult(const std::string& status) {
    if (!alive()) return;  // answered already
    const std::optional<AppTrackingResult> parsed = FromStatusNumber(status);
    if (!parsed)
        LumoLog::LogW(kTag, "The tracking prompt answered \"" + status +
                                "\", which is no status; NotDetermined.");
    const AppTrackingResult result = parsed.value_or(AppTrackingResult::NotDetermined);
    // Taken out of the member before Destroy, so that the call below does not depend on an object
    // already given up.
    Callback callback = std::move(onResult);
    onResult = nullptr;
    engine::Destroy(gameObject());
    if (callback) callback(result);
}

AppTrackingPopup* AppTrackingPopupFactory::Initialize(AppTrackingPopup::Callback onResult) const {
    auto* popup =
        engine::GameObject::Create(AppTrackingPopup::kObjectName)->AddComponent<AppTrackingPopup>();
    popup->Open(std::move(onResult));
    // The object destroys itself once answered, so the pointer must not be kept beyond that.
    return popup;
}

}  // namespace Lumoworks::Framework::Consent
