/*
 * Drives a gated action, the gate and the popup through scripted loss and return of the
 * connection, and checks when the action is held back and when it runs again. A tap goes from
 * GatedAction to NoInternetGate::Blocks, which lets it through to the counter or opens a
 * NoInternetPopup on the PopupService; once that popup closes, the callback repeats the tap. The
 * fixture holds what the gate's answer depends on: reachability, level number and framework
 * settings. Time is simulated, so popups open, close and notice the connection as the tests step
 * the world.
 */
#include <gtest/gtest.h>

#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "flow/level_fixture.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/no_internet_gate.h"
#include "presentation/no_internet_popup.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::NetworkReachability;
using engine::Time;
using engine::World;
using Lumoworks::PanelSystem::PanelTemplate;
using Lumoworks::PopupSystem::NoInternetPopup;
using Lumoworks::PopupSystem::PopupService;
namespace NoInternetGate = Lumoworks::PopupSystem::NoInternetGate;

// A player action behind the gate, as the menus and the second-chance popup have them.
class GatedAction : public engine::Component {
  public:
    // Refuses taps while one is pending. The gate gets it along with the callback and clears it
    // again, or the repeated OnTap would stop at its first check.
    bool isClicked = false;
    int* acted = nullptr;  // kept by the test, so that it outlives the action
    void OnTap() {
        if (isClicked) return;
        isClicked = true;
        // The flag is set before this call, so the gate has the last word on it. Returning here
        // leaves the counter alone; the callback starts OnTap from the top and so asks the gate
        // again.
        if (NoInternetGate::Blocks(*this, isClicked, [this] { OnTap(); })) return;
        ++*acted;
    }
};

class NoInternetTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        levels = flowtest::MakeLevelService(
            flowtest::MakeSetup({flowtest::MakeLevel("L0"), flowtest::MakeLevel("L1")}));
        auto* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
        service = canvas->AddComponent<PopupService>();
        // The service finds the popup by its type in this list. The fade gives opening and closing
        // a length in time, so a test has to run some time before a popup is fully open or gone.
        service->popupPrefabs = {PanelTemplate::Of<NoInternetPopup>(
            engine::MakeUITemplate("NoInternetPopup", [](GameObject& root) {
                root.AddComponent<engine::Canvas>();
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
                root.AddComponent<NoInternetPopup>();
            }))};
        action = GameObject::Create("Action")->AddComponent<GatedAction>();
        // OnTap writes through this pointer without a check, so it has to be set before the first
        // tap.
        action->acted = &acted;
    }

    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(
            online ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable);
    }
    // Measures on the unscaled clock, so it also ends at time scale 0. The 1e-4 keeps a rounding
    // error in the summed frame times from costing one more frame.
    static void RunUnscaled(float seconds) {
        const float end = Time::unscaledTime() + seconds;
        World::RunUntil([end] { return Time::unscaledTime() >= end - 1e-4f; });
    }
    // Offline at the second level, where the default settings block.
    void Blocked() {
        // Level numbers count from 0, so 1 is the second level, and 1 >=
        // levelsBeforeNoInternetPopup (1 by default) blocks.
        SetOnline(false);
        levels->SetCurrentLevelNumber(1);
    }

    testsupport::RecordingFrameworkHandler framework;
    Lumoworks::LevelSystem::LevelService* levels = nullptr;
    PopupService* service = nullptr;
    GatedAction* action = nullptr;
    int acted = 0;
};

TEST_F(NoInternetTest, TheGateBlocksOnlyWhenNotAllowedOfflineAndAtTheLevelSet) {
    struct Case {
        bool canPlayWithNoInternet;
        bool online;
        int level;
        int levelsBefore;
        bool blocks;
    };
    // The gate blocks when offline play is not allowed, there is no connection and level >=
    // levelsBefore. With levelsBefore 3, level 2 still passes and level 3 blocks.
    const Case cases[] = {
        {false, false, 0, 1, false},  // the first level never blocks by default
        {false, false, 1, 1, true},   // from the second on
        {false, false, 5, 1, true},   //
        {false, true, 5, 1, false},   // online
        {true, false, 5, 1, false},   // allowed offline
        {true, true, 5, 1, false},    //
        {false, false, 0, 0, true},   // from the start
        {false, false, 2, 3, false},  // not yet
        {false, false, 3, 3, true},   //
    };
    // Checked before the loop overwrites them, since Blocked() counts on these defaults in the
    // other tests.
    EXPECT_EQ(framework.settings.levelsBeforeNoInternetPopup, 1);
    EXPECT_FALSE(framework.settings.canPlayWithNoInternet);
    for (const Case& c : cases) {
        framework.settings.canPlayWithNoInternet = c.canPlayWithNoInternet;
        framework.settings.levelsBeforeNoInternetPopup = c.levelsBefore;
        SetOnline(c.online);
        levels->SetCurrentLevelNumber(c.level);
        EXPECT_EQ(NoInternetGate::IsBlocking(), c.blocks)
            << "allowed " << c.canPlayWithNoInternet << " online " << c.online << " level "
            << c.level << " of " << c.levelsBefore;
    }
}

TEST_F(NoInternetTest, ABlockedActionWaitsBehindThePopupAndRunsAgainWhenItCloses) {
    Blocked();
    action->OnTap();
    action->OnTap();
    EXPECT_EQ(acted, 0);
    ASSERT_EQ(service->Popups().size(), 1u) << "a repeated tap is refused";
    NoInternetPopup* first = service->Get<NoInternetPopup>();
    EXPECT_TRUE(first->IsAppearing());
    // Longer than the fade of 0.25 s, so the popup is fully open before it is closed.
    RunUnscaled(0.5f);

    // Closed while still offline: the action tries again and meets a new popup.
    first->OnCloseButtonPressed();
    RunUnscaled(0.5f);
    NoInternetPopup* second = service->Get<NoInternetPopup>();
    ASSERT_NE(second, nullptr);
    // Only the addresses are compared; the first popup is gone by now and may not be read.
    EXPECT_NE(second, first);
    EXPECT_EQ(service->Popups().size(), 1u) << "the first one is gone";
    EXPECT_EQ(acted, 0);

    SetOnline(true);
    // Covers the wait for the next connection check, up to half a second, and the closing fade of
    // 0.25 s after it.
    RunUnscaled(1.0f);
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(action->isClicked);
    EXPECT_TRUE(service->Popups().empty());
}

TEST_F(NoInternetTest, ThePopupClosesItselfWithinHalfASecondOfTheConnectionAlsoAtTimeScaleZero) {
    // Scaled time now stands still, so a check or fade that counted in it would never finish.
    Time::SetTimeScale(0);
    Blocked();
    action->OnTap();
    NoInternetPopup* popup = service->Get<NoInternetPopup>();
    RunUnscaled(3);
    EXPECT_TRUE(popup->IsVisible()) << "it stays while offline";

    SetOnline(true);
    const float back = Time::unscaledTime();
    ASSERT_TRUE(World::RunUntil([&] { return popup->IsDisappearing(); }, 60));
    // The popup can notice the connection only on a frame, so 1.5 / 60 = 0.025 s is granted on top
    // of the interval.
    EXPECT_LE(Time::unscaledTime() - back, NoInternetPopup::kCheckInterval + 1.5f / 60);
    RunUnscaled(1.0f);
    EXPECT_EQ(acted, 1);
}

TEST_F(NoInternetTest, NothingRunsAgainOnceTheActionsOwnerIsGone) {
    Blocked();
    action->OnTap();
    // The pending callback holds the action's this pointer, so running it after this would touch a
    // destroyed component. The counter lives in the fixture and can still be read.
    engine::Destroy(action->gameObject());
    World::Step();
    SetOnline(true);
    RunUnscaled(1.0f);
    EXPECT_TRUE(service->Popups().empty()) << "the popup closed as usual";
    EXPECT_EQ(acted, 0);
}

TEST_F(NoInternetTest, WithoutAPopupTemplateTheErrorIsLoggedAndTheActionCanBeTriedAgain) {
    engine::LogCapture log;
    service->popupPrefabs.clear();
    Blocked();
    // With no popup to wait for, the gate still holds the action back but clears the flag at once.
    // The second tap therefore reaches the gate too, which gives the two logged errors.
    action->OnTap();
    EXPECT_FALSE(action->isClicked);
    action->OnTap();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Popup prefab can not be found on popupPrefabs List."),
        2);
    EXPECT_EQ(acted, 0);
    SetOnline(true);
    action->OnTap();
    EXPECT_EQ(acted, 1);
}

}  // namespace
