#include "presentation/base_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::PopupSystem {

namespace {
// Unscaled, so that a popup hidden while the game stands still (time scale 0) still goes.
tasks::Task<> DestroyLater(engine::GameObject* popupObject) {
    co_await tasks::SecondsUnscaled(BasePopup::kDestroyDelay);
    engine::Destroy(popupObject);
}
}  // namespace

void BasePopup::Initialize() {
    BasePanel::Initialize();
    if (backgroundButton)
        backgroundButton->onClick().Subscribe(lifetime(), [this] { OnBackgroundTap(); });
}

void BasePopup::PostDisappear() {
    BasePanel::PostDisappear();
    tasks::BindTo(*this, DestroyLater(gameObject())).Forget();
}

void BasePopup::OnBackgroundTap() {
    Disappear();
}

}  // namespace Lumoworks::PopupSystem
