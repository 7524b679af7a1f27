/*
 * Checks which virtual camera is live as the game state changes, and how the service handles the
 * overlay stack and camera shake. SetUp builds a small scene in which GameService holds the state
 * and CameraService reacts by enabling one of four virtual cameras. The tests change the state or
 * call the service, then read the enabled flags, the main camera's stack or the live camera's
 * noise. Effects that take time are read after running frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "flow/game_service.h"
#include "presentation/camera_service.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::CameraSystem::CameraService;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

class CameraServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scope stays open until SetUp returns, so the four camera fields below are assigned
        // while the scene is still being built. Keep the assignments inside it.
        engine::World::BuildScope build;
        auto* mainObject = engine::GameObject::Create("Main Camera");
        // The service is never handed the main or interface camera here; it has to find both in
        // the scene.
        mainObject->SetTag("MainCamera");
        main = mainObject->AddComponent<engine::Camera>();
        brain = mainObject->AddComponent<vcam::CameraBrain>();
        auto* uiObject = engine::GameObject::Create("UI Camera");
        uiObject->SetTag("UICamera");
        ui = uiObject->AddComponent<engine::Camera>();
        game = engine::GameObject::Create("Game")->AddComponent<GameService>();
        auto* go = engine::GameObject::Create("Cameras");
        // Looping over the addresses of the members fills each pointer with its own camera. All
        // four objects are called "cam", so tests tell them apart by pointer.
        for (auto** cam : {&ready, &playing, &won, &failed})
            *cam = engine::GameObject::Create("cam", go->transform())
                       ->AddComponent<vcam::VirtualCamera>();
        service = go->AddComponent<CameraService>();
        service->gameReadyVirtualCamera = ready;
        service->gamePlayingVirtualCamera = playing;
        service->gameWonVirtualCamera = won;
        service->gameFailedVirtualCamera = failed;
    }

    // The order is ready, playing, won, failed, and the expected vectors are read by position:
    // {false, true, false, false} means only the playing camera is on.
    std::vector<bool> Enabled() const {
        return {ready->enabled(), playing->enabled(), won->enabled(), failed->enabled()};
    }

    engine::Camera* main = nullptr;
    engine::Camera* ui = nullptr;
    vcam::CameraBrain* brain = nullptr;
    GameService* game = nullptr;
    CameraService* service = nullptr;
    vcam::VirtualCamera *ready = nullptr, *playing = nullptr, *won = nullptr, *failed = nullptr;
};

TEST_F(CameraServiceTest, AFreshSceneHasOnlyTheReadyCameraLive) {
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(service->ActiveVirtualCamera(), ready);
    EXPECT_EQ(service->MainCamera(), main);
    EXPECT_EQ(service->UICamera(), ui);
    EXPECT_EQ(service->MainCameraBrain(), brain);
    // Asserted, not just expected, because reading element 0 of an empty stack would be invalid.
    ASSERT_EQ(main->cameraStack().size(), 1u);
    EXPECT_EQ(main->cameraStack()[0].get(), ui)
        << "the interface camera is drawn over the main one";
}

TEST_F(CameraServiceTest, CamerasFollowTheGameState) {
    game->SetCurrentGameState(GameState::Playing);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, false}));
    game->SetCurrentGameState(GameState::Paused);
    game->SetCurrentGameState(GameState::Skipped);
    EXPECT_EQ(service->ActiveVirtualCamera(), playing) << "paused and skipped change nothing";
    // Clearing the field on a running service shows that it is consulted when the state changes.
    service->gameWonVirtualCamera = nullptr;
    game->SetCurrentGameState(GameState::Won);
    EXPECT_EQ(service->ActiveVirtualCamera(), playing) << "no won camera keeps the playing one";
    game->SetCurrentGameState(GameState::Failed);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true}));
    // The service answers at once, while the brain is given frames to catch up before it is asked.
    engine::World::RunFrames(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), failed) << "the brain follows the live camera";
}

TEST_F(CameraServiceTest, CloseAllThenSetLeavesOnlyTheTarget) {
    auto* other = engine::GameObject::Create("other")->AddComponent<vcam::VirtualCamera>();
    service->CloseAllCameras();
    // The target need not be one of the four state cameras. The later null call leaves it live
    // instead of switching everything off.
    service->SetVirtualCamera(other);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(other->enabled());
    service->SetVirtualCamera(nullptr);
    EXPECT_EQ(service->ActiveVirtualCamera(), other);
}

TEST_F(CameraServiceTest, OverlayCameraIsAddedOnce) {
    // The interface camera is already on the stack from start-up, so a second entry would make the
    // size 2. A null camera adds nothing either.
    service->SetOverlayCamera(ui, false);
    service->SetOverlayCamera(nullptr, false);
    EXPECT_EQ(main->cameraStack().size(), 1u);
    auto* extra = engine::GameObject::Create("extra")->AddComponent<engine::Camera>();
    // Passing true empties the stack first: the size stays 1, but the entry is now the new camera.
    service->SetOverlayCamera(extra, true);
    ASSERT_EQ(main->cameraStack().size(), 1u);
    EXPECT_EQ(main->cameraStack()[0].get(), extra);
}

TEST_F(CameraServiceTest, StopShakeWithNothingShakingOnlyLogs) {
    engine::LogCapture log;
    service->StopShake();
    // With nothing shaking, both calls log the same message, which makes the expected count 2.
    service->SetShakeSettings(0.5f, std::nullopt);
    EXPECT_EQ(log.Count("There is no active shaking cam"), 2);
}

TEST_F(CameraServiceTest, ShakesUseTheLiveCameraAndTheDefaultProfile) {
    service->noiseSettings = std::make_shared<vcam::NoiseSettings>();
    engine::World::RunFrames(2);
    // Called without a profile, it falls back to the service's noiseSettings, placed on the camera
    // that is live, here the ready one.
    service->StartShake();
    ASSERT_NE(ready->noise(), nullptr);
    EXPECT_EQ(ready->noise()->NoiseProfile, service->noiseSettings);
    // An empty second value leaves the frequency as it was, at 1.
    service->SetShakeSettings(0.25f, std::nullopt);
    EXPECT_EQ(ready->noise()->AmplitudeGain, 0.25f);
    EXPECT_EQ(ready->noise()->FrequencyGain, 1.0f);
    service->StopShake();
    EXPECT_EQ(ready->noise()->NoiseProfile, nullptr);

    service->Punch(0.5f);
    // At about 1/60 s a frame, 15 frames are a quarter of a second: the gain is falling but the
    // profile is still on. After 30 more the punch is over.
    engine::World::RunFrames(15);
    EXPECT_LT(ready->noise()->AmplitudeGain, 1.0f) << "the punch fades";
    EXPECT_NE(ready->noise()->NoiseProfile, nullptr);
    engine::World::RunFrames(30);
    EXPECT_EQ(ready->noise()->NoiseProfile, nullptr);
    // The gain returns to 1 instead of staying at its faded value, so a later shake does not start
    // weakened.
    EXPECT_EQ(ready->noise()->AmplitudeGain, 1.0f);
}

TEST_F(CameraServiceTest, DisabledServiceStopsFollowing) {
    // Disabled before the state changes, so the ready camera simply stays live.
    service->SetEnabled(false);
    game->SetCurrentGameState(GameState::Playing);
    EXPECT_EQ(service->ActiveVirtualCamera(), ready);
}

}  // namespace
