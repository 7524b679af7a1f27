/*
 * Turns the platform dialog's text answer into a single AppTrackingResult. The factory creates a
 * scene object, whose Open passes the texts to the dialog, and the answer returns through
 * OnPopupResult, which ends the object and calls back.
 */
#include "framework/consent/native_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/lumo_log.h"
#include "sdk/app_tracking_prompt.h"

namespace Lumoworks::Framework::Consent {

void NativePopup::Open(const PopupData& texts, Callback callback) {
    onResult = std::move(callback);
    // The dialog may answer after the scene object was destroyed, so the lambda checks this
    // reference instead of using a bare this.
    engine::Ref<NativePopup> self = this;
    sdk::AppTrackingPrompt::Get().ShowDialog(
        {texts.title, texts.message, texts.grantedText, texts.deniedText},
        [self](const std::string& answer) {
            if (self) self->OnPopupResult(answer);
        });
}

void NativePopup::OnPopupResult(const std::string& buttonIndex) {
    if (!alive()) return;  // answered already
    const std::optional<AppTrackingResult> parsed = FromButtonIndex(buttonIndex);
    if (!parsed)
        LumoLog::LogW(kTag, "The dialog answered \"" + buttonIndex +
                                "\", which is no button index; NotDetermined.");
    const AppTrackingResult result = parsed.value_or(AppTrackingResult::NotDetermined);
    Callback callback = std::move(onResult);
    onResult = nullptr;
    // Destroyed before the callback runs, because the callback may open the next dialog and this
    // one must no longer count as open.
    engine::Destroy(gameObject());
    if (callback) callback(result);
}

NativePopupFactory::NativePopupFactory(std::string title, std::string message, std::string granted,
                                       std::string denied)
    : texts{std::move(title), std::move(message), std::move(granted), std::move(denied)} {}

NativePopup* NativePopupFactory::Initialize(NativePopup::Callback onResult) const {
    auto* popup = engine::GameObject::Create(NativePopup::kObjectName)->AddComponent<NativePopup>();
    // If the dialog answers during this call, the returned popup is already destroyed, so callers
    // need to check alive() before keeping it.
    popup->Open(texts, std::move(onResult));
    return popup;
}

}  // namespace Lumoworks::Framework::Consent
