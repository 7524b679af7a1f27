#pragma once
// The handler of a mini-game level's scene: registers with the mini-game level controller when
// enabled, and once play starts runs its mini-games in the level's order. A failed step fails
// the level; the last mini-game's end wins it. The level completes once.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/lumo.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "flow/base_mini_game_handler.h"
#include "flow/game_state_subscription.h"
#include "flow/ilevel_cameras.h"
#include "flow/imini_game_level_handler.h"
#include "flow/level_completion.h"
#include "flow/level_service.h"
#include "flow/mini_game_ads.h"
#include "flow/mini_game_level.h"
#include "flow/mini_game_level_controller.h"
#include "framework/lumo_framework.h"
#include "tasks/routine.h"

namespace Lumoworks::LevelSystem::MiniGame {

template <class T>
class BaseMiniGameLevelHandler : public engine::Component, public IMiniGameLevelHandler<T> {
    static_assert(std::is_base_of_v<MiniGameLevel, T>);

  public:
    // Awaited before the completion is reported; one frame when unset.
    std::function<tasks::Task<>()> WaitUntil;
    // In play order.
    std::vector<engine::Ref<BaseMiniGameHandler>> miniGames;
    engine::Ref<BaseMiniGameHandler> currentMiniGame;
    int miniGameIndex = 0;
    int miniGameCountInLevel = 0;
    std::shared_ptr<T> currentLevel;

    engine::Event<int>& OnLevelStart() override { return onLevelStart; }
    engine::Event<int, int>& OnMiniGameStart() override { return onMiniGameStart; }
    engine::Event<int>& OnStepStart() override { return onStepStart; }
    engine::Event<int, bool>& OnStepComplete() override { return onStepComplete; }
    engine::Event<int, int, bool>& OnMiniGameComplete() override { return onMiniGameComplete; }
    engine::Event<int, bool>& OnLevelComplete() override { return onLevelComplete; }

    // Stores the level and fetches its mini-games; subclasses call the base first.
    void Init(std::shared_ptr<T> level) override;
    const std::shared_ptr<T>& GetCurrentLevel() const { return currentLevel; }

    // Editor-side ordering: destroys the direct children without a mini-game, sorts the others
    // by the number before the first "-" of their name and gives them that number as their id.
    void OrderMiniGames();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    BaseMiniGameLevelHandler() = default;

    // Subclasses that override these call the base.
    virtual void LevelStarted();
    virtual void LevelCompleted(bool isFail);

  private:
    void FetchMiniGames();
    void NextMiniGame();
    void UnhookMiniGame();
    void StepStarted(int stepIndex);
    void StepCompleted(int stepIndex, bool isFail);
    void MiniGameCompleted(int miniGameId, bool isFail);
    void OnGameStateChanged(GameSystem::GameState state);

    engine::Event<int> onLevelStart;
    engine::Event<int, int> onMiniGameStart;
    engine::Event<int> onStepStart;
    engine::Event<int, bool> onStepComplete;
    engine::Event<int, int, bool> onMiniGameComplete;
    engine::Event<int, bool> onLevelComplete;

    GameSystem::GameStateSubscription gameStates;
    engine::EventToken miniGameCompleteToken = 0;
    engine::EventToken stepCompleteToken = 0;
    engine::EventToken stepStartToken = 0;
    bool started = false;
    bool completed = false;
};

template <class T>
void BaseMiniGameLevelHandler<T>::OnEnable() {
    MiniGameLevelController* controller = nullptr;
    if (auto* levels = Lumo::GetService<LevelService>())
        controller = levels->GetController<MiniGameLevelController>();
    if (controller)
        controller->RegisterLevelHandler<T>(this);
    else
        engine::Log::Warning(
            "There is no mini-game level controller to register the level handler!");
    gameStates.Subscribe(lifetime(),
                         [this](GameSystem::GameState state) { OnGameStateChanged(state); });
}

template <class T>
void BaseMiniGameLevelHandler<T>::OnDisable() {
    gameStates.Unsubscribe();
}

template <class T>
void BaseMiniGameLevelHandler<T>::Init(std::shared_ptr<T> level) {
    currentLevel = std::move(level);
    FetchMiniGames();
    if (auto* cameras = Lumo::GetService<CameraSystem::ILevelCameras>()) cameras->LevelLoaded();
}

template <class T>
void BaseMiniGameLevelHandler<T>::FetchMiniGames() {
    miniGames.clear();
    if (!currentLevel) return;
    const auto children = GetComponentsInChildren<BaseMiniGameHandler>();
    for (int id : currentLevel->MiniGameOrder()) {
        auto match = std::find_if(children.begin(), children.end(),
                                  [id](BaseMiniGameHandler* m) { return m->miniGameId == id; });
        if (match == children.end()) {
            engine::Log::Error("There is no mini-game with id " + std::to_string(id) + " under " +
                               gameObject()->name() + "; the level " + currentLevel->ID() +
                               " skips it");
            continue;
        }
        (*match)->Init(this);
        miniGames.emplace_back(*match);
    }
    miniGameCountInLevel = static_cast<int>(miniGames.size());
}

template <class T>
void BaseMiniGameLevelHandler<T>::OnGameStateChanged(GameSystem::GameState state) {
    if (state != GameSystem::GameState::Playing || started) return;
    started = true;
    onLevelStart.Invoke(PlayedLevelNumber());
    LevelStarted();
}

template <class T>
void BaseMiniGameLevelHandler<T>::LevelStarted() {
    miniGameIndex = 0;
    if (miniGameCountInLevel == 0) {
        engine::Log::Warning("The level " + (currentLevel ? currentLevel->ID() : std::string()) +
                             " has no mini-games to play; it is won at once");
        LevelCompleted(false);
        return;
    }
    NextMiniGame();
}

template <class T>
void BaseMiniGameLevelHandler<T>::UnhookMiniGame() {
    if (!currentMiniGame) return;
    currentMiniGame->OnMiniGameComplete.Unsubscribe(miniGameCompleteToken);
    currentMiniGame->OnStepComplete.Unsubscribe(stepCompleteToken);
    currentMiniGame->OnStepStart.Unsubscribe(stepStartToken);
}

template <class T>
void BaseMiniGameLevelHandler<T>::NextMiniGame() {
    UnhookMiniGame();
    currentMiniGame = miniGames[static_cast<size_t>(miniGameIndex)];
    if (!currentMiniGame) {
        engine::Log::Warning("The mini-game " + std::to_string(miniGameIndex) +
                             " is gone; the level is completed");
        LevelCompleted(false);
        return;
    }
    onMiniGameStart.Invoke(currentMiniGame->miniGameId, miniGameIndex);
    miniGameCompleteToken = currentMiniGame->OnMiniGameComplete.Subscribe(
        lifetime(), [this](int id, bool isFail) { MiniGameCompleted(id, isFail); });
    stepCompleteToken = currentMiniGame->OnStepComplete.Subscribe(
        lifetime(), [this](int index, bool isFail) { StepCompleted(index, isFail); });
    stepStartToken = currentMiniGame->OnStepStart.Subscribe(
        lifetime(), [this](int index) { StepStarted(index); });
    currentMiniGame->Activate();
}

template <class T>
void BaseMiniGameLevelHandler<T>::StepStarted(int stepIndex) {
    if (auto* cameras = Lumo::GetService<CameraSystem::ILevelCameras>())
        cameras->StepStarted(currentMiniGame ? currentMiniGame->GetVirtualCamera() : nullptr);
    onStepStart.Invoke(stepIndex);
}

template <class T>
void BaseMiniGameLevelHandler<T>::StepCompleted(int stepIndex, bool isFail) {
    if (isFail) LevelCompleted(true);
    onStepComplete.Invoke(stepIndex, isFail);
}

template <class T>
void BaseMiniGameLevelHandler<T>::MiniGameCompleted(int miniGameId, bool isFail) {
    if (currentMiniGame) currentMiniGame->OnMiniGameComplete.Unsubscribe(miniGameCompleteToken);
    const bool adAllowed = IsAdAllowed();
    const bool adOnMiniGameComplete = LumoFramework::Settings().hasAdOnMiniGameComplete;

    onMiniGameComplete.Invoke(miniGameId, miniGameIndex, isFail);
    ++miniGameIndex;
    if (miniGameIndex < miniGameCountInLevel)
        NextMiniGame();
    else
        LevelCompleted(false);

    if (adOnMiniGameComplete && adAllowed)
        LumoFramework::ShowInterstitial("minigamecompleted_interstitial", [] {});
}

template <class T>
void BaseMiniGameLevelHandler<T>::LevelCompleted(bool isFail) {
    if (completed) {
        engine::Log::Warning("The level is already completed; LevelCompleted is ignored!");
        return;
    }
    completed = true;
    if (auto* cameras = Lumo::GetService<CameraSystem::ILevelCameras>()) {
        if (isFail)
            cameras->LevelFailed();
        else
            cameras->LevelWon();
    }
    tasks::StartRoutine(*this, ReportLevelCompletion(WaitUntil, onLevelComplete, isFail));
}

template <class T>
void BaseMiniGameLevelHandler<T>::OrderMiniGames() {
    struct Entry {
        int order;
        BaseMiniGameHandler* miniGame;
    };
    std::vector<Entry> entries;
    const std::vector<engine::Transform*> children = transform()->children();
    for (auto* child : children) {
        auto* miniGame = child->gameObject()->template GetComponent<BaseMiniGameHandler>();
        if (!miniGame) {
            engine::Destroy(child->gameObject());
            continue;
        }
        const std::string& name = child->gameObject()->name();
        entries.push_back({std::atoi(name.substr(0, name.find('-')).c_str()), miniGame});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].miniGame->transform()->SetSiblingIndex(static_cast<int>(i));
        entries[i].miniGame->miniGameId = entries[i].order;
    }
}

}  // namespace Lumoworks::LevelSystem::MiniGame
