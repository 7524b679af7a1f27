#include "presentation/no_internet_popup.h"

#include "framework/lumo_framework.h"
#include "tasks/awaitables.h"

namespace Lumoworks::PopupSystem {

void NoInternetPopup::PreAppear() {
    BasePopup::PreAppear();
    internetCheckRoutine.Stop();
    internetCheckRoutine = tasks::StartRoutine(*this, CheckInternet());
}

// Unscaled, so that the popup also closes while the game stands still (time scale 0).
tasks::Task<> NoInternetPopup::CheckInternet() {
    while (true) {
        co_await tasks::SecondsUnscaled(kCheckInterval);
        if (LumoFramework::HasInternetReachability()) {
            OnCloseButtonPressed();
            co_return;
        }
    }
}

void NoInternetPopup::OnCloseButtonPressed() {
    Disappear();
    internetCheckRoutine.Stop();
}

}  // namespace Lumoworks::PopupSystem
