#include <gtest/gtest.h>

#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "flow/touch_joystick.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/home_menu.h"
#include "presentation/menu_service.h"
#include "presentation/panel_service.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"
#include "touch/touch.h"

namespace {

using namespace Lumoworks::MenuSystem;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;

class MenuTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<GameService>();
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
        menus = canvas->AddComponent<MenuService>();
        // Adds one entry for each announced menu, so the size of the list tells a state change
        // that showed something from one that did not.
        menus->OnMenuStateChanged.Subscribe([this](IMenu* m) { shown.push_back(m); });
    }

    // Builds a menu below the menu service's object. The build scope stays open until the return,
    // so the state and whatever configure sets are in place before the menu wakes.
    template <class M>
    M* Make(GameState state, std::function<void(M&)> configure = nullptr) {
        engine::World::BuildScope build;
        auto* go =
            engine::GameObject::CreateWith<engine::RectTransform>("menu", menus->transform());
        go->AddComponent<engine::Canvas>();
        auto* menu = go->AddComponent<M>();
        menu->gameState = state;
        if (configure) configure(*menu);
        return menu;
    }

    testsupport::RecordingFrameworkHandler framework;
    MenuService* menus = nullptr;
    GameService* game = nullptr;
    std::vector<IMenu*> shown;
};

TEST_F(MenuTest, EachStateShowsItsMenuAndHidesTheOneOnScreen) {
    auto* playing = Make<GamePlayMenu>(GameState::Playing);
    auto* paused = Make<PauseMenu>(GameState::Paused);
    auto* won = Make<GameWonMenu>(GameState::Won);
    auto* failed = Make<GameFailMenu>(GameState::Failed);
    struct Case {
        GameState state;
        IMenu* expected;
    };
    // The order matters: Skipped follows Won because it has no menu of its own, and the won menu
    // is expected to stay current through it.
    for (const Case& c : {Case{GameState::Playing, playing}, Case{GameState::Paused, paused},
                          Case{GameState::Won, won}, Case{GameState::Skipped, won},
                          Case{GameState::Failed, failed}}) {
        game->SetCurrentGameState(c.state);
        // Leaves time for the old menu to hide and the new one to finish appearing before either
        // is checked.
        engine::World::RunFrames(6);
        EXPECT_EQ(menus->CurrentMenu(), c.expected) << Lumoworks::GameSystem::ToString(c.state);
        EXPECT_TRUE(c.expected->IsVisible());
    }
    EXPECT_FALSE(won->IsVisible()) << "hidden when the failed menu came";
    // Five states are set, but Skipped adds no entry: playing, paused, won and failed make 4.
    EXPECT_EQ(shown.size(), 4u) << "skipped has no menu: nothing new is shown";
}

TEST_F(MenuTest, TheSameStateTwiceShowsNothingNew) {
    Make<GamePlayMenu>(GameState::Playing);
    game->SetCurrentGameState(GameState::Playing);
    engine::World::RunFrames(4);
    // Set again once the menu is up; a service that reacted to the value rather than to a change
    // would make the count 2.
    game->SetCurrentGameState(GameState::Playing);
    engine::World::RunFrames(4);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MenuTest, TwoStatesOnMenusOfOneTypeNeverSwitch) {
    auto* a = Make<GamePlayMenu>(GameState::Playing);
    // Registered last, so it is the one the service finds for this type, even while the state is
    // Playing. The change to Paused finds the same object again, and nothing switches.
    Make<GamePlayMenu>(GameState::Paused);
    game->SetCurrentGameState(GameState::Playing);
    engine::World::RunFrames(4);
    IMenu* first = menus->CurrentMenu();
    game->SetCurrentGameState(GameState::Paused);
    engine::World::RunFrames(4);
    EXPECT_EQ(menus->CurrentMenu(), first);
    EXPECT_NE(first, static_cast<IMenu*>(a)) << "the last registered of the type is shown";
}

TEST_F(MenuTest, HomeMenuStartsTheGameOnceATenthOfASecondAfterItsFirstFrame) {
    auto* home = Make<HomeMenu>(GameState::Ready);
    int starts = 0;
    // The comparison adds 1 for Playing and 0 for any other state, so starts counts game starts
    // alone.
    game->OnGameStateChanged.Subscribe([&](GameState s) { starts += s == GameState::Playing; });
    engine::World::RunUntil([&] { return starts > 0; }, 100);
    // One frame plus the delay is about 0.117 s; two frames of slack accept roughly 0.083 to 0.15
    // s.
    EXPECT_NEAR(engine::Time::time(), 1.0f / 60 + 0.1f, 2.0f / 60);
    home->OnPlayButtonClick();
    engine::World::RunFrames(10);
    EXPECT_EQ(starts, 1) << "a later tap does not start again";
    // No menu was made for Playing, so the home menu stays current although the game has started.
    EXPECT_EQ(menus->CurrentMenu(), home);
}

TEST_F(MenuTest, WithoutAutoStartOnlyATapStartsAndOnlyOnce) {
    auto* home = Make<HomeMenu>(GameState::Ready, [](HomeMenu& m) { m.autoStartGame = false; });
    // Thirty frames are half a second, well past the tenth of a second after which an automatic
    // start would have come.
    engine::World::RunFrames(30);
    EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
    home->OnPlayButtonClick();
    home->OnPlayButtonClick();
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
    // Searching backwards from position 0 can match only at the start of the string, so this
    // counts the recorded calls that begin with "started". Two taps must leave one.
    EXPECT_EQ(std::count_if(framework.calls.begin(), framework.calls.end(),
                            [](const std::string& c) { return c.rfind("started", 0) == 0; }),
              1);
}

TEST_F(MenuTest, MultiplierTexts) {
    auto* won = Make<GameWonMenu>(GameState::Won, [](GameWonMenu& m) {
        // The text hangs below the menu itself and is assigned inside the build scope, so the menu
        // already has it when it wakes.
        m.multiplierText = engine::GameObject::CreateWith<engine::RectTransform>("t", m.transform())
                               ->AddComponent<engine::Text>();
    });
    auto* failed = Make<GameFailMenu>(GameState::Failed, [](GameFailMenu& m) {
        m.multiplierText = engine::GameObject::CreateWith<engine::RectTransform>("t", m.transform())
                               ->AddComponent<engine::Text>();
    });
    won->SetText(3);
    failed->SetText(3);
    // The two menus format the same multiplier differently: the failed menu puts a space after the
    // x.
    EXPECT_EQ(won->MultiplierText()->text(), "x3");
    EXPECT_EQ(failed->MultiplierText()->text(), "x 3");
}

TEST_F(MenuTest, SkippingFromTheFailedMenuAdvancesOnce) {
    auto* failed = Make<GameFailMenu>(GameState::Failed);
    game->StartGame();
    game->FailGame();
    engine::World::RunFrames(4);
    failed->OnNoThanksButtonPressed();
    // The state would read Skipped after one press or two; the count of recorded calls below is
    // what shows that the second press did nothing.
    failed->OnNoThanksButtonPressed();
    EXPECT_EQ(game->CurrentGameState(), GameState::Skipped);
    EXPECT_EQ(
        std::count_if(framework.calls.begin(), framework.calls.end(),
                      [](const std::string& c) { return c.find("skipped") != std::string::npos; }),
        1);
}

TEST_F(MenuTest, WonMenuWithoutMoneyLogsAndStillGoesOn) {
    auto* won = Make<GameWonMenu>(GameState::Won);
    // Opened after the menu is built, so the count covers the two clicks. The second click must
    // add no further message.
    engine::LogCapture log;
    won->OnPlayButtonClick();
    won->OnPlayButtonClick();
    EXPECT_EQ(log.Count("There is no Money currency"), 1);
}

TEST_F(MenuTest, ShowOfATypeWithoutAMenuHidesTheCurrentOne) {
    auto* playing = Make<GamePlayMenu>(GameState::Playing);
    game->SetCurrentGameState(GameState::Playing);
    engine::World::RunFrames(4);
    // No PauseMenu exists here. The service still hides the current menu, and CurrentMenu becomes
    // null instead of keeping the old one.
    menus->Show<PauseMenu>();
    engine::World::RunFrames(4);
    EXPECT_EQ(menus->CurrentMenu(), nullptr);
    EXPECT_FALSE(playing->IsVisible());
    EXPECT_FALSE(menus->IsAnyVisible());
}

TEST_F(MenuTest, TheTouchJoystickMeasuresDeflectionOnTheMenuCanvasScale) {
    menus->Canvas()->SetScaleFactor(2);
    auto* joystick =
        engine::GameObject::Create("Joystick")->AddComponent<Lumoworks::MiniGames::TouchJoystick>();
    engine::Vector2 value;
    joystick->OnJoystickUpdate.Subscribe([&](engine::Vector2 v) { value = v; });
    joystick->ToggleTouchEvents(true);
    touch::Touch::SimulateDown(0, {400, 300});
    engine::World::Step();
    touch::Touch::SimulateMove(0, {464, 300});
    engine::World::Step();
    EXPECT_NEAR(value.x, 0.25f, 1e-4f) << "64 px of 128 px at scale 2";
}

}  // namespace
