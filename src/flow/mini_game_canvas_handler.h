#pragma once
// The mini-game's canvas: fades in when play starts and out when the round is won or failed.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "flow/game_state.h"
#include "flow/game_state_subscription.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Lumoworks::MiniGames {

class MiniGameCanvasHandler : public engine::Component {
  public:
    // Fades the group in; the canvas is switched on as the fade starts.
    void Appear(float duration);
    // Fades the group out; the canvas is switched off when the fade completes.
    void Disappear(float duration);
    // Enables or disables the canvas and the group's raycast blocking and interactability.
    void SetCanvasState(bool isEnabled);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Canvas* CanvasOnObject();
    engine::CanvasGroup* CanvasGroupOnObject();
    void Fade(float to, float duration, bool enableOnStart);
    void OnGameStateChanged(GameSystem::GameState state);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    GameSystem::GameStateSubscription gameStates_;
};

}  // namespace Lumoworks::MiniGames
