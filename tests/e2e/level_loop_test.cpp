// The game's own scenes play test levels headless: a tap on the home menu starts the level, a
// win pays the reward through the flying currency and reloads into the next level, a loss with
// a retry keeps the level and a skip advances it, and the second chance revives once.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes.h"
#include "core/lumo.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/base_scene_level_handler.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "game_content_fixture.h"
#include "presentation/currency_panel_handler.h"
#include "presentation/currency_service.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/home_menu.h"
#include "presentation/menu_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "support/offscreen_frames.h"
#include "support/recording_framework_handler.h"
#include "support/screen_pixels.h"

namespace {

using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::LevelSystem::SceneLevel;
using Lumoworks::SaveSystem::SaveService;

// Ends its round a second after it starts, won or lost as the test says. With the second chance
// on, its first loss stops the game and offers the second-chance popup; a revive plays one more
// second.
class SecondLongMiniGame
    : public Lumoworks::LevelSystem::MiniGame::BaseSceneLevelHandler<SceneLevel> {
  public:
    // Static, because the scene's builder creates the handler during a load and the test has no
    // instance to set it on. It is read when a round ends, so a change also counts for the round
    // under way. Both switches outlive a test, so SetUp resets them.
    static inline bool failNext = false;
    static inline bool offerSecondChance = false;

    // A negative startedAt means that no round is running. A round begun at 12.0 ends in the first
    // frame whose time is 13.0 or later.
    void Update() override {
        if (startedAt >= 0 && engine::Time::time() - startedAt >= 1.0f) {
            // Cleared before the outcome is handled, so a round ends once and not again in every
            // later frame. A revive sets it anew.
            startedAt = -1;
            // The offer is remembered per handler, so a loss after the revive goes to
            // CompleteLevel, where true means failed. A reloaded level has a new handler and may
            // offer again.
            if (failNext && offerSecondChance && !secondChanceOffered)
                OfferSecondChance();
            else
                CompleteLevel(failNext);
        }
    }

  protected:
    void LevelStarted() override { startedAt = engine::Time::time(); }

  private:
    void OfferSecondChance() {
        secondChanceOffered = true;
        auto* popups = Lumo::GetService<Lumoworks::PopupSystem::PopupService>();
        auto* popup = popups ? popups->Create<Lumoworks::PopupSystem::RevealPopup>() : nullptr;
        // With no popup there would be nobody to end the round, whose timer is already cleared, so
        // the level is failed at once.
        if (!popup) {
            CompleteLevel(true);
            return;
        }
        // Stops game time while the popup is open; the subscriber below sets it going again.
        engine::Time::SetTimeScale(0);
        // Subscribed before Appear, so the handler is in place by the time the popup can be used.
        // The round's second is counted afresh from the moment of the revive.
        popup->OnSecondChanceUsed.Subscribe(lifetime(), [this] {
            engine::Time::SetTimeScale(1);
            startedAt = engine::Time::time();
        });
        popup->Appear();
    }

    float startedAt = -1;
    bool secondChanceOffered = false;
};

// Both test scenes are built by this one function, so the test levels differ in their registered
// data alone. The object stays inactive until its canvas and the canvas handler are attached, so
// that the mini-game does not start on a half-built tree.
void BuildTestLevel(engine::Scene&) {
    auto* go = engine::GameObject::Create("MiniGame");
    go->SetActive(false);
    go->AddComponent<SecondLongMiniGame>();
    auto* canvas =
        engine::GameObject::CreateWith<engine::RectTransform>("MiniGameCanvas", go->transform());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<Lumoworks::MiniGames::MiniGameCanvasHandler>();
    go->SetActive(true);
}

class LevelLoopTest : public testsupport::GameContentTest {
  protected:
    // The order matters: the base registers the game's own content, the test levels and the level
    // setup follow, and the game is started last so that it finds them. A test therefore begins
    // with the main scene requested and no frame stepped here.
    void SetUp() override {
        GameContentTest::SetUp();
        SecondLongMiniGame::failNext = false;
        SecondLongMiniGame::offerSecondChance = false;
        engine::SceneManager::Register("tests/LevelOne.scene", BuildTestLevel);
        engine::SceneManager::Register("tests/LevelTwo.scene", BuildTestLevel);
        engine::Resources::Register("TestLevelOne",
                                    {{"id", "one"}, {"scene", "tests/LevelOne.scene"}});
        engine::Resources::Register(
            "TestLevelTwo",
            {{"id", "two"}, {"canRepeat", true}, {"scene", "tests/LevelTwo.scene"}});
        engine::Resources::Register(
            "TestLevels", {{"id", "tests"}, {"levels", {"TestLevelOne", "TestLevelTwo"}}});
        // The names refer to the resources registered above: the list gives the order one, two,
        // and the pool holds the same two levels.
        engine::Resources::Register(
            "GameLevelSetup",
            {{"fallbackList", "TestLevels"}, {"levelPool", {"TestLevelOne", "TestLevelTwo"}}});
        StartFrom(content::kMainScenePath);
    }

    // Taps to play as soon as the home menu shows (the level may still be loading).
    void TapToPlay() {
        // The ASSERT leaves this helper only, not the test that called it; callers go on to wait
        // for a state, which then fails as well.
        auto* home = VisibleMenu<Lumoworks::MenuSystem::HomeMenu>();
        ASSERT_NE(home, nullptr);
        home->OnPlayButtonClick();
    }
    // Runs until the game reaches the state (at most a minute of play).
    bool RunUntilState(GameState state) {
        // The service is looked up in every frame, since it may not exist yet while a scene loads.
        // Callers assert the result, so running out of frames fails the test.
        return World::RunUntil(
            [state] {
                return Lumo::HasService<GameService>() &&
                       Lumo::GetService<GameService>()->CurrentGameState() == state;
            },
            3600);
    }
    // The current level's id; empty while the game scene reloads.
    std::string LevelId() {
        // Returning an empty id instead of failing lets callers poll for "two" straight through a
        // reload.
        if (!Lumo::HasService<LevelService>()) return "";
        auto level = Lumo::GetService<LevelService>()->CurrentLevel();
        return level ? level->ID() : "";
    }
    // Steps the world for at most 600 frames until the menu exists and shows. The pointer is the
    // one found by the last look, looked up anew each frame, so nothing from a scene that has gone
    // is kept.
    template <class M>
    M* VisibleMenu() {
        M* menu = nullptr;
        World::RunUntil(
            [&] {
                using Lumoworks::MenuSystem::MenuService;
                // The game scene may still be loading.
                menu = Lumo::HasService<MenuService>() ? Lumo::GetService<MenuService>()->Get<M>()
                                                       : nullptr;
                return menu && menu->IsVisible();
            },
            600);
        return menu;
    }
    double Money() {
        return SaveService::Get<double>("Lumo.CurrencyService.Currencies.Money", 0.0);
    }
};

TEST_F(LevelLoopTest, AWinPaysTheRewardAndTheNextLevelStartsAtATap) {
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Playing)) << "the home menu starts the first level";
    EXPECT_EQ(LevelId(), "one");
    ASSERT_TRUE(RunUntilState(GameState::Won));
    auto* won = VisibleMenu<Lumoworks::MenuSystem::GameWonMenu>();
    ASSERT_NE(won, nullptr);
    auto* counter = won->GetComponentInChildren<Lumoworks::CurrencySystem::CurrencyPanelHandler>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->IsVisible()) << "the money counter shows with the won menu";
    won->OnPlayButtonClick();
    double reward =
        Lumo::GetService<Lumoworks::CurrencySystem::CurrencyService>()->LevelCompleteCurrency();
    // No frame runs between the click and this check, so the money is stored before any of the
    // flying currency can land. The game began with none, so the total equals the reward.
    EXPECT_EQ(Money(), reward) << "stored at once";
    ASSERT_TRUE(World::RunUntil([&] { return LevelId() == "two"; }, 3600));
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Playing)) << "the next level starts";
    // The pause comes before the file is read: from here the values are expected on disk, not just
    // in SaveService.
    World::SetPaused(true);
    auto saved = nlohmann::json::parse(*engine::files::Read(SaveService::SaveFullPath()));
    // Counted from 0, so one win makes it 1.
    EXPECT_EQ(saved["Lumo.LevelService.CurrentLevelNumber"]["value"], 1);
    EXPECT_EQ(saved["Lumo.CurrencyService.Currencies.Money"]["value"], reward);
}

// On screen: the counter's last step is seen before the loading panel closes over the won menu.
TEST_F(LevelLoopTest, TheCounterShowsTheWholeRewardBeforeTheReloadCoversIt) {
    testsupport::OffscreenFrames frames(270, 480);
    if (!frames.available()) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Won));
    auto* won = VisibleMenu<Lumoworks::MenuSystem::GameWonMenu>();
    ASSERT_NE(won, nullptr);
    // The reload destroys the panel while the loop below is still stepping. The Ref then tests
    // false, where a plain pointer would dangle.
    engine::Ref<Lumoworks::CurrencySystem::CurrencyPanelHandler> counter(
        won->GetComponentInChildren<Lumoworks::CurrencySystem::CurrencyPanelHandler>());
    ASSERT_TRUE(counter);
    won->OnPlayButtonClick();
    // The money is stored at the click, so this is the final amount while the counter is still
    // climbing. The cast drops the decimals: 50.0 becomes "50", not "50.000000".
    const std::string whole = std::to_string(static_cast<int>(Money()));
    render_gl::Pixels frame;
    // Ends at the first frame in which the counter shows the full amount, so the picture kept is
    // of that very frame and not of a later one.
    for (int i = 0; i < 600 && counter && counter->currencyText->text() != whole; ++i)
        frame = frames.Step();
    ASSERT_TRUE(counter) << "the scene reloaded before the counter showed " << whole;
    ASSERT_EQ(counter->currencyText->text(), whole);
    const engine::Rect icon = testsupport::ScreenBox(*counter->currencyIcon->rectTransform());
    const engine::Color32 seen = testsupport::PixelAt(frame, static_cast<int>(icon.center().x),
                                                      static_cast<int>(icon.center().y));
    // Gold means strong red and green with little blue: 255,200,0 passes, while white fails for
    // its blue and a dark cover for its red.
    EXPECT_TRUE(seen.r > 150 && seen.g > 100 && seen.b < 100)
        << "the gold icon beside the whole reward is in sight, not " << int(seen.r) << ","
        << int(seen.g) << "," << int(seen.b);
}

TEST_F(LevelLoopTest, ALossRetriesTheSameLevelAndASkipAdvances) {
    SecondLongMiniGame::failNext = true;
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Failed));
    auto* failed = VisibleMenu<Lumoworks::MenuSystem::GameFailMenu>();
    ASSERT_NE(failed, nullptr);
    failed->OnRetryButtonTap();
    // The retry reloads into the home menu, so the level needs a new tap before it plays.
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Playing));
    EXPECT_EQ(LevelId(), "one");
    ASSERT_TRUE(RunUntilState(GameState::Failed));
    VisibleMenu<Lumoworks::MenuSystem::GameFailMenu>()->OnNoThanksButtonPressed();
    // Switched off before the next level is played, so that its round would be won.
    SecondLongMiniGame::failNext = false;
    ASSERT_TRUE(World::RunUntil([&] { return LevelId() == "two"; }, 3600));
    // The skip moves the saved number from 0 to 1 just as a win would, but without the reward.
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 1);
    EXPECT_EQ(Money(), 0) << "a skip pays nothing";
}

TEST_F(LevelLoopTest, TheSecondChanceRevivesOnceThroughARewardedVideo) {
    testsupport::RecordingFrameworkHandler framework;
    SecondLongMiniGame::failNext = true;
    SecondLongMiniGame::offerSecondChance = true;
    TapToPlay();
    ASSERT_TRUE(RunUntilState(GameState::Playing));
    Lumoworks::PopupSystem::RevealPopup* popup = nullptr;
    ASSERT_TRUE(World::RunUntil(
        [&] {
            popup = Lumo::GetService<Lumoworks::PopupSystem::PopupService>()
                        ->Get<Lumoworks::PopupSystem::RevealPopup>();
            return popup != nullptr;
        },
        600));
    // Checked before any further frame, so the time scale was already 0 when the popup could first
    // be found.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game stands still behind the popup";
    World::RunFrames(60);
    popup->OnRetryButtonTap();
    // No frame is stepped between the tap and these checks, so the video's reward, the revive and
    // the restored time scale all happen within the tap.
    EXPECT_EQ(framework.calls.back(), "rewarded gamefailmenuretry_one_0_rewarded");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Lumo::GetService<GameService>()->CurrentGameState(), GameState::Playing) << "revived";
    ASSERT_TRUE(RunUntilState(GameState::Failed)) << "the second loss ends the level";
    // A count of 1 after the second loss shows that no second video was requested: the handler had
    // made its offer and failed the level directly.
    EXPECT_EQ(std::count(framework.calls.begin(), framework.calls.end(),
                         "rewarded gamefailmenuretry_one_0_rewarded"),
              1);
    EXPECT_EQ(LevelId(), "one");
}

}  // namespace
