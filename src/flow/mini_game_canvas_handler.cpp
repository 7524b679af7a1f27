/*
 * Shows and hides a canvas by fading its group. Appear and Disappear both go through Fade, which
 * replaces a running fade and calls SetCanvasState at the start or the end. While enabled, the
 * component also listens to the game state and hides itself when the round ends.
 */
#include "flow/mini_game_canvas_handler.h"

#include "core/lumo.h"
#include "engine/core/log.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::MiniGames {

using GameSystem::GameState;

engine::Canvas* MiniGameCanvasHandler::CanvasOnObject() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.get();
}

engine::CanvasGroup* MiniGameCanvasHandler::CanvasGroupOnObject() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup.get();
}

void MiniGameCanvasHandler::OnEnable() {
    gameStates_.Subscribe(lifetime(), [this](GameState state) { OnGameStateChanged(state); });
}

void MiniGameCanvasHandler::OnDisable() {
    gameStates_.Unsubscribe();
}

void MiniGameCanvasHandler::OnGameStateChanged(GameState state) {
    if (state == GameState::Won || state == GameState::Failed) Disappear(0.25f);
}

void MiniGameCanvasHandler::Appear(float duration) {
    Fade(1.0f, duration, true);
}

void MiniGameCanvasHandler::Disappear(float duration) {
    Fade(0.0f, duration, false);
}

void MiniGameCanvasHandler::Fade(float to, float duration, bool enableOnStart) {
    engine::CanvasGroup* group = CanvasGroupOnObject();
    if (!group) {
        engine::Log::Warning("MiniGameCanvasHandler: no canvas group on " + name());
        return;
    }
    // The new fade carries the same id, so at most one runs per group. Otherwise an unfinished
    // Disappear could complete after Appear and switch the canvas off again.
    tween::Tweens::Kill(group->GetInstanceID());
    // The tween can outlive this component, so the callback holds a checked reference instead of a
    // bare this.
    engine::Ref<MiniGameCanvasHandler> self(this);
    auto setState = [self, enableOnStart] {
        if (self) self->SetCanvasState(enableOnStart);
    };
    tween::Tween fade =
        tween::DOFade(group, to, duration).SetId(group->GetInstanceID()).SetUpdate(true);
    // Both ways the canvas stays enabled during the fade; disabling it at the start of a fade-out
    // would cut the fade off.
    if (enableOnStart)
        fade.OnStart(setState);
    else
        fade.OnComplete(setState);
}

void MiniGameCanvasHandler::SetCanvasState(bool isEnabled) {
    if (engine::Canvas* canvas = CanvasOnObject()) canvas->SetEnabled(isEnabled);
    if (engine::CanvasGroup* group = CanvasGroupOnObject()) {
        group->SetBlocksRaycasts(isEnabled);
        group->SetInteractable(isEnabled);
    }
}

}  // namespace Lumoworks::MiniGames
