/*
 * Turns a run of the mini-game flow into an ordered list of text lines that a test can compare.
 * RegisterMiniGameScenes installs two scene builders: the game scene takes its levels from the
 * setup, and each level made here names the path under which BuildLevelScene is registered. While
 * the flow runs, the cameras, the steps and the level handler all append to one shared journal, so
 * the order of lines shows the order of calls across them. The setup has to exist before the
 * scenes are registered, because the game scene's builder holds on to it.
 */
#pragma once
// A small chained level for the mini-game and step flow's tests: a game scene whose level service
// carries the mini-game level controller, and a level scene with two mini-games (ids 1 and 2) of
// two steps each. A step completes on a tap and fails when its timer runs out. Everything the
// flow does is written to the journal, with the frame it happened in where that matters.

#include <memory>
#include <string>
#include <vector>

#include "core/base_service.h"
#include "core/data_service.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "flow/base_mini_game_handler.h"
#include "flow/base_mini_game_level_handler.h"
#include "flow/base_step_handler.h"
#include "flow/dynamic_level_setup.h"
#include "flow/game_service.h"
#include "flow/ilevel_cameras.h"
#include "flow/level_service.h"
#include "flow/mini_game_level.h"
#include "flow/mini_game_level_controller.h"
#include "flow/scene_fixture.h"
#include "touch/touch.h"
#include "vcam/virtual_camera.h"

namespace minigametest {

using Lumoworks::LevelSystem::MiniGame::BaseMiniGameHandler;
using Lumoworks::LevelSystem::MiniGame::BaseMiniGameLevelHandler;
using Lumoworks::LevelSystem::MiniGame::BaseStepHandler;
using Lumoworks::LevelSystem::MiniGame::MiniGameLevel;
using Lumoworks::LevelSystem::MiniGame::MiniGameLevelController;

inline constexpr const char* kLevelScene = "t/MiniGames.scene";

// One list for the whole test program, returned by mutable reference. Nothing in this header
// empties it, so lines from an earlier run stay until the caller clears them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline void Note(const std::string& line) {
    Journal().push_back(line);
}
// Starts with a space so that it can be added straight after an outcome, as in "step 1.1 completed
// win frame 12".
inline std::string Frame() {
    return " frame " + std::to_string(engine::Time::frameCount());
}
inline const char* Outcome(bool isFail) {
    return isFail ? "fail" : "win";
}
inline std::string CameraName(vcam::VirtualCameraBase* camera) {
    return camera ? camera->gameObject()->name() : "none";
}

// Meets the camera interface by writing lines only; no virtual camera is switched or moved.
class RecordingCameras
    : public Lumoworks::BaseService<RecordingCameras, Lumoworks::CameraSystem::ILevelCameras> {
  public:
    void LevelLoaded() override { Note("camera level loaded"); }
    void StepStarted(vcam::VirtualCameraBase* camera) override {
        Note("camera step " + CameraName(camera));
    }
    void LevelWon() override { Note("camera won"); }
    void LevelFailed() override { Note("camera failed"); }
};

// Completes on a tap; fails once its timer has run out.
class TapStep : public BaseStepHandler {
  public:
    float timeout = 5;

    // Ends the step as a concrete step does.
    void Finish(bool isFail) { StepComplete(isFail); }

    void Update() override {
        // The flag matters because startedAt is 0 before the first start: at time 6 an unstarted
        // step would already count as timed out. The limit is inclusive, so a step started at 2
        // with timeout 5 fails on the first update at 7 or later.
        if (isActiveAndPlaying && engine::Time::time() - startedAt >= timeout) StepComplete(true);
    }

  protected:
    void Init() override {}
    void StepStarted() override {
        startedAt = engine::Time::time();
        // The token is kept so that StepCompleted can remove exactly this subscription. A finger
        // lifted without counting as a tap leaves the step running.
        tapToken = touch::Touch::OnFingerUp().Subscribe(lifetime(), [this](const touch::Finger& f) {
            if (f.tap && isActiveAndPlaying) StepComplete(false);
        });
        Note("step " + gameObject()->name() + " started");
    }
    void StepCompleted(bool isFail) override {
        // Stops later taps from reaching a finished step, and keeps a restarted step from holding
        // two subscriptions.
        touch::Touch::OnFingerUp().Unsubscribe(tapToken);
        Note("step " + gameObject()->name() + " completed " + Outcome(isFail) + Frame());
    }

  private:
    float startedAt = 0;
    engine::EventToken tapToken = 0;
};

// Reports itself failed at its end when told to.
class TestMiniGame : public BaseMiniGameHandler {
  public:
    bool reportFailed = false;

  protected:
    void MiniGameCompleted(bool isFail) override {
        // The flag can only turn a win into a fail: the base sees a win when both values are
        // false, and a real fail is never hidden.
        BaseMiniGameHandler::MiniGameCompleted(isFail || reportFailed);
    }
};

class TestLevelHandler : public BaseMiniGameLevelHandler<MiniGameLevel> {
  public:
    void Init(std::shared_ptr<MiniGameLevel> level) override {
        // The pointer is moved into the base call, so level must not be read below this line.
        BaseMiniGameLevelHandler::Init(std::move(level));
        OnLevelStart().Subscribe(lifetime(),
                                 [](int n) { Note("level start " + std::to_string(n)); });
        OnMiniGameStart().Subscribe(lifetime(), [](int id, int index) {
            Note("minigame start " + std::to_string(id) + " " + std::to_string(index));
        });
        OnStepStart().Subscribe(lifetime(),
                                [](int index) { Note("step start " + std::to_string(index)); });
        OnStepComplete().Subscribe(lifetime(), [](int index, bool isFail) {
            Note("step complete " + std::to_string(index) + " " + Outcome(isFail));
        });
        OnMiniGameComplete().Subscribe(lifetime(), [](int id, int index, bool isFail) {
            Note("minigame complete " + std::to_string(id) + " " + std::to_string(index) + " " +
                 Outcome(isFail));
        });
        OnLevelComplete().Subscribe(lifetime(), [](int n, bool isFail) {
            // Carries the frame as the step's own completion line does, so a test can measure the
            // frames between the two.
            Note("level complete " + std::to_string(n) + " " + Outcome(isFail) + Frame());
        });
    }
};

// Level assets by id; "chain" plays mini-games 1 then 2.
inline std::shared_ptr<MiniGameLevel> MakeMiniGameLevel(const std::string& id,
                                                        std::vector<int> order) {
    auto level = std::make_shared<MiniGameLevel>();
    level->id = id;
    level->name = id;
    level->miniGameScene.path = kLevelScene;
    // Levels differ only in id and order, since they share one scene. The numbers are meant to be
    // the miniGameId values 1 and 2 set in BuildLevelScene.
    level->miniGameOrder = std::move(order);
    return level;
}

inline std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup> MakeSetup(
    const std::vector<std::shared_ptr<MiniGameLevel>>& levels) {
    auto setup = std::make_shared<Lumoworks::LevelSystem::DynamicLevelSetup>();
    setup->fallbackList = std::make_shared<Lumoworks::LevelSystem::LevelSet>();
    setup->fallbackList->data.id = "fallback";
    // Each level goes into both the fallback list and the pool, in the same order and as the same
    // shared object, so a change to it shows in both.
    for (const auto& level : levels) {
        setup->fallbackList->AddLevel(level);
        setup->levelPool.push_back(level);
    }
    return setup;
}

inline vcam::VirtualCamera* AddCamera(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<vcam::VirtualCamera>();
}

inline TapStep* AddStep(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<TapStep>();
}

// Mini-game 1: steps "1.1" (with its own camera) and "1.2"; mini-game 2 (with its own camera):
// steps "2.1" and "2.2".
inline void BuildLevelScene(engine::Scene&) {
    auto* root = engine::GameObject::Create("Level");
    // Kept inactive until the tree is whole, so the components become active only once the ids,
    // the camera and the level handler are in place.
    root->SetActive(false);
    auto* first = engine::GameObject::Create("1-First", root->transform());
    first->AddComponent<TestMiniGame>()->miniGameId = 1;
    // The camera is tied to step "1.1" only by being its child; no field is set, unlike the second
    // mini-game's camera below.
    AddCamera("cam 1.1", AddStep("1.1", first->transform())->transform());
    AddStep("1.2", first->transform());
    auto* second = engine::GameObject::Create("2-Second", root->transform());
    auto* secondGame = second->AddComponent<TestMiniGame>();
    secondGame->miniGameId = 2;
    secondGame->virtualCamera = AddCamera("cam 2", second->transform());
    AddStep("2.1", second->transform());
    AddStep("2.2", second->transform());
    root->AddComponent<TestLevelHandler>();
    root->SetActive(true);
}

// Registers the main, game and level scenes; the game scene plays the setup's levels.
inline void RegisterMiniGameScenes(
    std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup> setup) {
    // Captures the shared pointer by value, so the setup outlives this call and every load of the
    // game scene uses the same one.
    flowtest::RegisterScenes([setup](engine::Scene&) {
        auto* game = engine::GameObject::Create("Game");
        game->AddComponent<Lumoworks::GameSystem::GameService>();
        game->AddComponent<Lumoworks::DataSystem::DataService>();
        game->AddComponent<RecordingCameras>();
        auto* levels = engine::GameObject::Create("Levels");
        levels->AddComponent<Lumoworks::LevelSystem::LevelService>()->dynamicLevelSetup = setup;
        engine::GameObject::Create("LevelController", levels->transform())
            ->AddComponent<MiniGameLevelController>();
    });
    engine::SceneManager::Register(kLevelScene, BuildLevelScene);
}

}  // namespace minigametest
