/*
 * Each test builds its objects in a test world, sets the public fields a scene would fill in,
 * drives a handler by a click, an event or activation, and then reads the resulting state. Ads and
 * rewarded availability come from a recording framework handler, which tests preset and inspect.
 * Several checks run no frame between the action and the expectation, so they also require the
 * handler to react at once. Where a component reads its fields on activation, the object is kept
 * inactive, or inside a build scope, until they are set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "flow/level_fixture.h"
#include "flow/scene_fixture.h"
#include "pool/pool.h"
#include "presentation/base_pool.h"
#include "presentation/camera_service.h"
#include "presentation/canvas_camera_handler.h"
#include "presentation/level_indicator_handler.h"
#include "presentation/panel_service.h"
#include "presentation/platform_dependency_handler.h"
#include "presentation/popup_service.h"
#include "presentation/retry_button_handler.h"
#include "presentation/rewarded_availability_checker.h"
#include "presentation/settings_button_handler.h"
#include "presentation/settings_popup.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::World;
using namespace Lumoworks::UISystem;

class UIHandlersTest : public testsupport::WorldTest {
  protected:
    // A member of the fixture, so googletest gives each test a new one: preset answers and
    // recorded calls don't carry over to the next test.
    testsupport::RecordingFrameworkHandler framework;
};

// The service's number is zero-based while the label is one-based: 0 shows "Level 1" and 2 shows
// "Level 3".
TEST_F(UIHandlersTest, TheLevelLabelCountsFromOne) {
    auto* levels = flowtest::MakeLevelService(flowtest::MakeSetup(
        {flowtest::MakeLevel("L0"), flowtest::MakeLevel("L1"), flowtest::MakeLevel("L2")}));
    for (const auto& [number, label] :
         std::vector<std::pair<int, std::string>>{{0, "Level 1"}, {2, "Level 3"}}) {
        levels->SetCurrentLevelNumber(number);
        auto* go = GameObject::CreateWith<engine::RectTransform>("Label");
        auto* handler = go->AddComponent<LevelIndicatorHandler>();
        handler->levelText = go->AddComponent<engine::Text>();
        // levelText was assigned only after the handler was added, so the label has to be written
        // during these frames.
        World::RunFrames(2);
        EXPECT_EQ(handler->levelText->text(), label) << "level number " << number;
    }
}

TEST_F(UIHandlersTest, RetryReloadsTheGameSceneOnce) {
    // The scenes are registered with an empty builder, since the test needs a loaded scene to
    // retry from but none of its content.
    flowtest::RegisterScenes([](engine::Scene&) {});
    engine::SceneManager::LoadScene(flowtest::kMain);
    World::RunFrames(3);
    framework.holdInterstitials = true;  // the reload waits for the ad: the call stays in view
    auto* retry = GameObject::Create("Retry")->AddComponent<RetryButtonHandler>();
    retry->OnRetryButtonClick();
    retry->OnRetryButtonClick();
    EXPECT_TRUE(retry->isClicked);
    // The whole call list is compared, so a second request or any other recorded call fails the
    // test too.
    EXPECT_EQ(framework.calls,
              std::vector<std::string>{"interstitial gamescenereloaded_interstitial"});
}

TEST_F(UIHandlersTest, TheSettingsButtonOpensANewSettingsPopupEachTime) {
    auto* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
    auto* popups = canvas->AddComponent<Lumoworks::PopupSystem::PopupService>();
    // The service opens popups from this list, so it must be filled before the first click. The
    // template carries the SettingsPopup component that Get looks up by type.
    popups->popupPrefabs = {
        Lumoworks::PanelSystem::PanelTemplate::Of<Lumoworks::PopupSystem::SettingsPopup>(
            engine::MakeUITemplate("SettingsPopup", [](GameObject& root) {
                root.AddComponent<engine::Canvas>();
                root.AddComponent<Lumoworks::PopupSystem::SettingsPopup>();
            }))};
    auto* button = GameObject::Create("Settings")->AddComponent<SettingsButtonHandler>();
    button->OnSettingsButtonClick();
    auto* first = popups->Get<Lumoworks::PopupSystem::SettingsPopup>();
    // A null first would let the comparison with second pass for the wrong reason and would then
    // be dereferenced below, hence the assertion that ends the test.
    ASSERT_NE(first, nullptr);
    button->OnSettingsButtonClick();
    auto* second = popups->Get<Lumoworks::PopupSystem::SettingsPopup>();
    EXPECT_NE(second, first);
    // Time for the popups to run on after opening: the second must not have closed the first by
    // then.
    World::RunFrames(30);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
}

TEST_F(UIHandlersTest, RewardedObjectsFollowTheAvailabilityWhileEnabled) {
    framework.rewardedResult = false;
    auto* go = GameObject::Create("Checker");
    // Kept inactive until both lists are filled, because enabling the checker already applies the
    // facade's answer to them.
    go->SetActive(false);
    auto* checker = go->AddComponent<RewardedAvailabilityChecker>();
    GameObject* watch = GameObject::Create("Watch");
    GameObject* noVideo = GameObject::Create("NoVideo");
    checker->onRewardedObjects = {watch};
    checker->offRewardedObjects = {noVideo};
    // Reads as (watch shown, no-video shown). The two are opposites in each expected state:
    // (false, true) without a rewarded ad, (true, false) with one.
    auto shows = [&] { return std::pair(watch->activeSelf(), noVideo->activeSelf()); };

    go->SetActive(true);
    EXPECT_EQ(shows(), std::pair(false, true)) << "the facade's answer when enabled";
    LumoFramework::OnRewardedAvailabilityChanged.Invoke(true);
    EXPECT_EQ(shows(), std::pair(true, false));
    go->SetActive(false);
    // The listener is gone while the object is inactive, so this false leaves the pair at (true,
    // false).
    LumoFramework::OnRewardedAvailabilityChanged.Invoke(false);
    EXPECT_EQ(shows(), std::pair(true, false)) << "not listening while disabled";
    framework.rewardedResult = true;
    go->SetActive(true);
    EXPECT_EQ(shows(), std::pair(true, false));
    // Two enables and one disable must balance to 1 - 1 + 1 = 1; a subscription kept through the
    // disable would make this 2.
    EXPECT_EQ(LumoFramework::OnRewardedAvailabilityChanged.Count(), 1) << "one listener";
}

// The build is the Android one (the application service's platform tests say so).
TEST_F(UIHandlersTest, PlatformObjectsStayOnlyOnTheirPlatform) {
    struct Case {
        bool isIOS, isAndroid, kept;
    };
    // The expected result equals isAndroid in all four rows; isIOS neither keeps an object nor
    // removes one in this build.
    for (const Case& c : {Case{false, true, true}, Case{true, true, true}, Case{true, false, false},
                          Case{false, false, false}}) {
        auto* go = GameObject::Create("Badge");
        // The flags are set while the object is inactive, since activation is when the handler
        // acts on them.
        go->SetActive(false);
        auto* handler = go->AddComponent<PlatformDependencyHandler>();
        handler->isIOS = c.isIOS;
        handler->isAndroid = c.isAndroid;
        go->SetActive(true);
        // No frame runs after SetActive(true), so a false here means the handler switched the
        // object off again within that call.
        EXPECT_EQ(go->activeSelf(), c.kept) << "iOS " << c.isIOS << " Android " << c.isAndroid;
    }
}

// Covers the order in which a canvas picks its camera: the camera service's, then the handler's
// own, then the one tagged "UICamera".
class CanvasCameraTest : public UIHandlersTest {
  protected:
    // Without a tag the camera keeps the object's default one, so a search for "UICamera" can't
    // find it.
    engine::Camera* MakeCamera(const char* name, const char* tag = nullptr) {
        auto* go = GameObject::Create(name);
        if (tag) go->SetTag(tag);
        return go->AddComponent<engine::Camera>();
    }
    engine::Canvas* MakeCanvas(engine::Camera* own) {
        // The scope stays open until the function returns, so uiCamera is in place before it
        // closes. Callers read worldCamera straight after that, without running a frame.
        World::BuildScope build;
        auto* go = GameObject::CreateWith<engine::RectTransform>("Canvas");
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<CanvasCameraHandler>()->uiCamera = own;
        return canvas;
    }
};

TEST_F(CanvasCameraTest, TheCameraServiceCameraComesFirst) {
    engine::Camera* tagged = MakeCamera("Tagged", "UICamera");
    engine::Camera* service = MakeCamera("ServiceCamera");
    GameObject::Create("Cameras")
        ->AddComponent<Lumoworks::CameraSystem::CameraService>()
        ->SetUICamera(service);
    // All three candidates exist here, so the result shows precedence and not just a fallback.
    EXPECT_EQ(MakeCanvas(MakeCamera("Own"))->worldCamera(), service);
    EXPECT_NE(tagged, service);
}

TEST_F(CanvasCameraTest, WithoutAServiceItsOwnCameraThenTheTaggedOne) {
    engine::Camera* tagged = MakeCamera("Tagged", "UICamera");
    engine::Camera* own = MakeCamera("Own");
    EXPECT_EQ(MakeCanvas(own)->worldCamera(), own);
    // With no service and no camera of its own, the handler is left with the tagged one, and it
    // also stores what it found in uiCamera.
    engine::Canvas* canvas = MakeCanvas(nullptr);
    EXPECT_EQ(canvas->worldCamera(), tagged);
    EXPECT_EQ(canvas->GetComponent<CanvasCameraHandler>()->uiCamera.get(), tagged) << "kept";
}

class RecordingPool : public BasePool {
  public:
    // Must be set before the first spawn, as both hooks write through it without a null check.
    std::vector<std::string>* log = nullptr;

  protected:
    void OnSpawned() override { log->push_back("spawned"); }
    void OnDespawned() override { log->push_back("despawned"); }
};

TEST_F(UIHandlersTest, APooledObjectHearsItsHookAndItsEventInOrder) {
    std::vector<std::string> log;
    // Hooks and events append to the same vector, so it shows their relative order. The two halves
    // mirror each other: the hook precedes the event on spawn and follows it on despawn.
    auto templ = engine::MakeTemplate("Pooled", [&log](GameObject& root) {
        auto* pooled = root.AddComponent<RecordingPool>();
        pooled->log = &log;
        pooled->OnSpawnEvent.Subscribe([&log] { log.push_back("spawn event"); });
        pooled->OnDespawnEvent.Subscribe([&log] { log.push_back("despawn event"); });
    });
    GameObject* object = pool::Pool::Spawn(templ);
    pool::Pool::Despawn(object);
    EXPECT_EQ(log,
              (std::vector<std::string>{"spawned", "spawn event", "despawn event", "despawned"}));
}

}  // namespace
