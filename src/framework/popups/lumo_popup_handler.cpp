/*
 * Creates popups through the factory, lists them in opening order and closes them newest first.
 * Show() lists a popup at once and leaves the waiting and the opening to the Open() task, so a
 * popup still in its delay already counts as open and can be closed. Entries leave the list when
 * the close signal arrives on the shared bus.
 */
#include "framework/popups/lumo_popup_handler.h"

#include <algorithm>

#include "framework/lumo_log.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

namespace {

tasks::Task<> Open(engine::Ref<LumoPopup> popup, engine::Ref<engine::Transform> parent,
                   float delay) {
    if (delay > 0) co_await tasks::Seconds(delay);
    // The popup may have been closed and destroyed during the delay, so the reference is tested
    // before use.
    if (!popup) co_return;
    popup->gameObject()->SetActive(true);
    if (!popup) co_return;  // closed while waking
    popup->transform()->SetParent(parent.get(), false);
    popup->transform()->SetLocalPosition(engine::Vector3::zero());
    popup->Show(LumoPopupHandler::kOpenAnimationDuration);
}

}  // namespace

LumoPopupHandler::LumoPopupHandler(std::shared_ptr<LumoPopupSignalBus> bus,
                                   Settings handlerSettings,
                                   std::shared_ptr<LumoPopup::Factory> popupFactory)
    : signalBus(std::move(bus)),
      settings(std::move(handlerSettings)),
      factory(std::move(popupFactory)) {
    if (signalBus)
        closeSubscription = signalBus->Subscribe(
            [this](const LumoPopupOnCloseSignal& signal) { OnPopupClosed(signal); });
}

LumoPopupHandler::~LumoPopupHandler() {
    // The subscribed callback captures this, so the subscription must end with the handler.
    if (signalBus) signalBus->Unsubscribe(closeSubscription);
}

void LumoPopupHandler::Show(const engine::TemplateRef& templ, float delay) {
    LumoPopup* popup = factory ? factory->Create(templ) : nullptr;
    if (!popup) return;
    popup->transform()->SetParent(settings.transform.get(), false);
    _activePopups.push_back(popup);
    tasks::BindTo(*popup, Open(popup, settings.transform, delay)).Forget();
}

void LumoPopupHandler::CloseAllPopups() {
    // Works on a copy, because closing a popup raises the signal that erases its entry from
    // _activePopups, which would break a walk over that list itself.
    auto open = activePopups();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        (*it)->Close();
}

std::vector<LumoPopup*> LumoPopupHandler::activePopups() const {
    std::vector<LumoPopup*> open;
    for (const auto& popup : _activePopups)
        if (popup) open.push_back(popup.get());
    return open;
}

void LumoPopupHandler::OnPopupClosed(const LumoPopupOnCloseSignal& signal) {
    // Also sweeps out entries whose popup is already gone, not just the one named by the signal.
    std::erase_if(_activePopups, [&](const engine::Ref<LumoPopup>& popup) {
        return !popup || popup.get() == signal.LumoPopup;
    });
}

void LumoPopupHandler::LogMissingTemplate() {
    LumoLog::LogE(kTag,
                  "Popup can not be found on PopupManager List. Please add prefab to list on "
                  "PopupManager");
}

}  // namespace Lumoworks::Framework
