/*
 * Builds a row of pips, one per cycle the level plays, and repaints the row whenever the cycle
 * controller reports a completed cycle. Initialize stores the handler, makes the pips and only
 * then subscribes, so a completion finds the row already built. OnDestroy reaches the controller
 * through that stored handler to drop the subscription.
 */
#include "minigames/survival_arena/ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void UIController::Initialize(SurvivalArenaMiniGameHandler* handler) {
    survivalArenaMiniGameHandler = handler;
    if (!handler) return;
    const auto& level = handler->CurrentLevel();
    // A handler without a level counts as zero cycles and leaves the row empty.
    CreateUIHandlers(level ? level->PlayedCycleCount() : 0);
    if (CycleController* cycles = handler->GetCycleController())
        cycleCompletedToken = cycles->OnCycleCompleted.Subscribe(
            lifetime(), [this](int index) { OnCycleCompleted(index); });
}

void UIController::CreateUIHandlers(int totalCount) {
    for (int i = 0; i < totalCount; ++i) {
        engine::GameObject* go =
            engine::Instantiate(cycleUIHandlerPrefab, cycleUIHandlersParent.get());
        auto* pip = go ? go->GetComponent<CycleUIHandler>() : nullptr;
        // The first failure ends the loop, and the return also skips marking the first pip
        // current.
        if (!pip) {
            engine::Log::Error("UIController: cycleUIHandlerPrefab is no CycleUIHandler!");
            if (go) engine::Destroy(go);
            return;
        }
        cycleUIHandlers.emplace_back(pip);
        pip->SetEmpty();
    }
    if (!cycleUIHandlers.empty() && cycleUIHandlers.front()) cycleUIHandlers.front()->SetCurrent();
}

void UIController::OnCycleCompleted(int currentIndex) {
    for (int i = 0; i < static_cast<int>(cycleUIHandlers.size()); ++i) {
        CycleUIHandler* pip = cycleUIHandlers[static_cast<size_t>(i)].get();
        if (!pip) continue;
        // With four pips and currentIndex 1, pips 0 and 1 are complete, 2 is current and 3 is
        // empty. After the last cycle no pip is current.
        if (i <= currentIndex)
            pip->SetComplete(true);
        else if (i == currentIndex + 1)
            pip->SetCurrent();
        else
            pip->SetEmpty();
    }
}

void UIController::OnDestroy() {
    if (!survivalArenaMiniGameHandler) return;
    if (CycleController* cycles = survivalArenaMiniGameHandler->GetCycleController())
        cycles->OnCycleCompleted.Unsubscribe(cycleCompletedToken);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
