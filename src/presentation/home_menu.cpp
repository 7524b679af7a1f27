/*
 * Shows the home menu and starts the game from a tap or from a short timer. Both routes end in
 * StartIfReady, which acts only while the game state is Ready. A tap first has to pass the
 * no-internet gate and then stops the timer; hiding the menu stops it too.
 */
#include "presentation/home_menu.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "flow/game_service.h"
#include "presentation/menu_service.h"
#include "presentation/no_internet_gate.h"
#include "tasks/awaitables.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::MenuSystem {

using GameSystem::GameService;

void HomeMenu::StartIfReady() {
    auto* game = Lumo::GetService<GameService>();
    if (game && game->CurrentGameState() == GameSystem::GameState::Ready) game->StartGame();
}

void HomeMenu::Start() {
    if (auto* menus = Lumo::GetService<MenuService>()) menus->Show<HomeMenu>();
    if (tapToPlayButton) {
        tapToPlayButton->onClick().Subscribe(lifetime(), [this] { OnPlayButtonClick(); });
        if (auto* label = tapToPlayButton->GetComponentInChildren<engine::Text>())
            tween::DOFade(label, 0.5f, 0.5f)
                .SetEase(tween::Ease::Linear)
                .SetLoops(-1, tween::LoopType::Yoyo)
                .SetTarget(*label);
    }
    if (autoStartGame) autoStartRoutine = tasks::StartRoutine(*this, AutoStart());
}

tasks::Task<> HomeMenu::AutoStart() {
    co_await tasks::EndOfFrame();
    co_await tasks::Seconds(autoStartDelay);
    StartIfReady();
}

void HomeMenu::PreDisappear() {
    BaseMenu::PreDisappear();
    // A menu hidden before the delay is over must not start the game afterwards.
    autoStartRoutine.Stop();
}

void HomeMenu::OnPlayButtonClick() {
    if (isClicked) return;
    isClicked = true;
    // The callback repeats the tap. It gets past the guard above only if isClicked is false again
    // by then.
    if (PopupSystem::NoInternetGate::Blocks(*this, isClicked, [this] { OnPlayButtonClick(); }))
        return;
    if (backgroundButton) backgroundButton->onClick().Clear();
    autoStartRoutine.Stop();
    StartIfReady();
}

}  // namespace Lumoworks::MenuSystem
