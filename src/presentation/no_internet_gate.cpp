/*
 * Holds back a player action while there is no connection and retries it after the popup closes.
 */
#include "presentation/no_internet_gate.h"

#include "core/lumo.h"
#include "flow/level_service.h"
#include "framework/lumo_framework.h"
#include "presentation/no_internet_popup.h"
#include "presentation/popup_service.h"

namespace Lumoworks::PopupSystem::NoInternetGate {

// Without a level service the level counts as 0. With a threshold of 3, levels 0 to 2 pass and 3
// blocks.
bool IsBlocking() {
    const LumoFrameworkSettings& settings = LumoFramework::Settings();
    if (settings.canPlayWithNoInternet || LumoFramework::HasInternetReachability()) return false;
    auto* levels = Lumo::GetService<LevelSystem::LevelService>();
    const int levelNumber = levels ? levels->CurrentLevelNumber() : 0;
    return levelNumber >= settings.levelsBeforeNoInternetPopup;
}

bool Blocks(engine::Component& owner, bool& isClicked, std::function<void()> action) {
    if (!IsBlocking()) return false;
    auto* popups = Lumo::GetService<PopupService>();
    NoInternetPopup* popup = popups ? popups->Create<NoInternetPopup>() : nullptr;
    if (!popup) {
        isClicked = false;
        return true;
    }
    // The pointer is used after this call returns, so isClicked has to live as long as the owner,
    // whose lifetime bounds the subscription.
    bool* flag = &isClicked;
    popup->OnPostDisappear().Subscribe(owner.lifetime(), [flag, action = std::move(action)] {
        *flag = false;
        action();
    });
    popup->Appear();
    return true;
}

}  // namespace Lumoworks::PopupSystem::NoInternetGate
