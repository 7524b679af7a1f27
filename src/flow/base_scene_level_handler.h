#pragma once
// The base of every mini-game: registers with the scene level controller when enabled, starts
// its level when play starts, shows the level's default tutorial text and the mini-game canvas,
// and reports the outcome of its round once.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "flow/game_state_subscription.h"
#include "flow/itext_tutorials.h"
#include "flow/level.h"
#include "flow/level_completion.h"
#include "flow/level_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "flow/scene_level_controller.h"
#include "flow/scene_level_handler.h"
#include "flow/text_tutorial_position.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::LevelSystem::MiniGame {

template <class T>
class BaseSceneLevelHandler : public engine::Component, public ISceneLevelHandler<T> {
  public:
    // Editor-set, or the tutorial system's TextTutorialPosition.
    engine::Ref<engine::RectTransform> defaultTutorialTextPosition;
    // Awaited before the completion is reported; one frame when unset.
    std::function<tasks::Task<>()> WaitUntil;

    engine::Event<int>& OnLevelStart() override { return onLevelStart; }
    engine::Event<int, bool>& OnLevelComplete() override { return onLevelComplete; }

    // Subclasses call the base first.
    void Init(std::shared_ptr<T> level) override;

    const std::shared_ptr<T>& CurrentLevel() const { return currentLevel; }
    const std::shared_ptr<T>& GetCurrentLevel() const { return currentLevel; }
    TutorialSystem::TextTutorial* DefaultTextTutorial() const { return defaultTextTutorial.get(); }

    // Reports the round's outcome; a later call is logged and ignored.
    void CompleteLevel(bool isFail);
    void SetDefaultTutorialText(const std::string& text, bool withAnimation);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    BaseSceneLevelHandler() = default;

    // Runs after the start event and before the tutorial text and the canvas appear, so a subclass
    // can still set things up for them.
    virtual void LevelStarted() {}
    // Runs inside CompleteLevel, before the wait, and so ahead of the completion event.
    virtual void LevelCompleted(bool) {}

    void StartLevel();
    void ShowDefaultTutorialText();
    void HideDefaultTextTutorial();

    std::shared_ptr<T> currentLevel;
    engine::Ref<TutorialSystem::TextTutorial> defaultTextTutorial;
    engine::Ref<MiniGames::MiniGameCanvasHandler> miniGameCanvasHandler;

  private:
    void OnGameStateChanged(GameSystem::GameState state);

    // Carries the level number.
    engine::Event<int> onLevelStart;
    // Carries the level number and whether the round failed.
    engine::Event<int, bool> onLevelComplete;
    // Play began before this level had loaded: the level starts a frame after its Init.
    tasks::Task<> StartLate();

    GameSystem::GameStateSubscription gameStates;
    // Set by StartLevel and read by StartLate, which must not start a round that a state change
    // has already started.
    bool started = false;
    // Set by the first CompleteLevel and not cleared in this class, so one handler reports one
    // outcome.
    bool completed = false;
};

template <class T>
void BaseSceneLevelHandler<T>::OnEnable() {
    SceneLevelController* controller = nullptr;
    if (auto* levels = Lumo::GetService<LevelService>())
        controller = levels->GetController<SceneLevelController>();
    if (controller)
        controller->RegisterLevelHandler<T>(this);
    else
        engine::Log::Warning("There is no scene level controller to register the level handler!");
    gameStates.Subscribe(lifetime(),
                         [this](GameSystem::GameState state) { OnGameStateChanged(state); });
}

template <class T>
void BaseSceneLevelHandler<T>::OnDisable() {
    gameStates.Unsubscribe();
}

template <class T>
void BaseSceneLevelHandler<T>::Init(std::shared_ptr<T> level) {
    currentLevel = std::move(level);
    if (!defaultTutorialTextPosition)
        if (auto* tutorials = dynamic_cast<engine::Component*>(
                Lumo::GetService<TutorialSystem::ITextTutorials>()))
            if (auto* position =
                    tutorials->GetComponentInChildren<TutorialSystem::TextTutorialPosition>())
                defaultTutorialTextPosition =
                    position->template GetComponent<engine::RectTransform>();
    Lumo::GetService<GameSystem::GameService>();  // starts it when it has not started yet
    miniGameCanvasHandler = GetComponentInChildren<MiniGames::MiniGameCanvasHandler>(true);
    if (miniGameCanvasHandler)
        miniGameCanvasHandler->Disappear(0);
    else
        engine::Log::Warning("There is no mini game canvas under " + gameObject()->name() + "!");
    auto* game = Lumo::GetService<GameSystem::GameService>();
    if (game && game->CurrentGameState() == GameSystem::GameState::Playing)
        tasks::StartRoutine(*this, StartLate());
}

template <class T>
tasks::Task<> BaseSceneLevelHandler<T>::StartLate() {
    co_await tasks::NextFrame();  // the subclass's Init has laid the level out
    // The state change may have arrived during the awaited frame and started the level already.
    if (!started) StartLevel();
}

template <class T>
void BaseSceneLevelHandler<T>::OnGameStateChanged(GameSystem::GameState state) {
    if (state == GameSystem::GameState::Playing) StartLevel();
}

template <class T>
void BaseSceneLevelHandler<T>::StartLevel() {
    started = true;
    onLevelStart.Invoke(PlayedLevelNumber());
    LevelStarted();
    ShowDefaultTutorialText();
    if (miniGameCanvasHandler) miniGameCanvasHandler->Appear(0.25f);
}

template <class T>
void BaseSceneLevelHandler<T>::CompleteLevel(bool isFail) {
    if (completed) {
        engine::Log::Warning("The level is already completed; CompleteLevel is ignored!");
        return;
    }
    completed = true;
    HideDefaultTextTutorial();
    LevelCompleted(isFail);
    tasks::StartRoutine(*this, ReportLevelCompletion(WaitUntil, onLevelComplete, isFail));
}

template <class T>
void BaseSceneLevelHandler<T>::ShowDefaultTutorialText() {
    HideDefaultTextTutorial();
    if (!currentLevel || currentLevel->DefaultTutorialText().empty()) return;
    auto* tutorials = Lumo::GetService<TutorialSystem::ITextTutorials>();
    if (!tutorials) return;
    defaultTextTutorial = tutorials->ShowTextTutorial(currentLevel->DefaultTutorialText(),
                                                      defaultTutorialTextPosition.get(), {0, 500});
    if (!defaultTextTutorial) engine::Log::Warning("The default tutorial text could not be made!");
}

template <class T>
void BaseSceneLevelHandler<T>::SetDefaultTutorialText(const std::string& text, bool withAnimation) {
    if (defaultTextTutorial && Lumo::HasService<TutorialSystem::ITextTutorials>())
        Lumo::GetService<TutorialSystem::ITextTutorials>()->SetTextTutorialText(
            *defaultTextTutorial, text, withAnimation);
}

template <class T>
void BaseSceneLevelHandler<T>::HideDefaultTextTutorial() {
    if (defaultTextTutorial && Lumo::HasService<TutorialSystem::ITextTutorials>())
        Lumo::GetService<TutorialSystem::ITextTutorials>()->HideTextTutorial(*defaultTextTutorial);
}

}  // namespace Lumoworks::LevelSystem::MiniGame
