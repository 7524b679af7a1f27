/*
 * Tests stored currency amounts, the counter panel that displays them and the pieces that fly to
 * it. A change goes through LumoCurrency, which stores the new amount and then raises a notice
 * with the difference; a visible panel adds that difference to its text, either at once or over a
 * second. With a start position, the change is instead carried by flying pieces, and the counter
 * grows as they arrive. A hidden panel is not subscribed, so it reads the stored amount again when
 * shown. Tests step the world by frames to follow these changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/lumo.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "pool/pool.h"
#include "presentation/currency_panel_handler.h"
#include "presentation/currency_service.h"
#include "presentation/lumo_currency.h"
#include "presentation/lumo_flow_handler.h"
#include "presentation/lumo_flow_piece.h"
#include "presentation/panel_service.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::CurrencySystem::CurrencyPanelHandler;
using Lumoworks::CurrencySystem::CurrencyScriptable;
using Lumoworks::CurrencySystem::CurrencyService;
using Lumoworks::CurrencySystem::LumoCurrency;
using Lumoworks::LumoFlow::LumoFlowHandler;
using Lumoworks::LumoFlow::LumoFlowPiece;

// Lets a test seed or read the stored amount directly, without going through LumoCurrency. It must
// match the key the currency saves under, or the seeded start amounts would have no effect.
constexpr const char* kMoneyKey = "Lumo.CurrencyService.Currencies.Money";

// Canvas positions come out of float arithmetic: equal to a hundredth.
::testing::AssertionResult Near(Vector2 a, Vector2 b) {
    if ((a - b).magnitude() < 1e-2f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

RectTransform* Rect(GameObject* object) {
    // The cast is unchecked, so pass only objects made with a RectTransform.
    return static_cast<RectTransform*>(object->transform());
}

// Two currencies ("Money" with flying coins, "Gems"), the currency service, and on an overlay
// canvas a money counter whose icon sits at (300, 800) in canvas units.
class CurrencyTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A fixed seed makes every random draw repeat from run to run.
        engine::Random::InitState(7);
        // The piece template and the definitions are registered before the service is created,
        // because they refer to each other by name and the service must be able to find them.
        engine::Templates::Register(engine::MakeUITemplate(
            "CoinPiece", [](GameObject& root) { root.AddComponent<LumoFlowPiece>(); }));
        // At 10 points a piece, a gain of 25 sends two pieces, not three.
        engine::Resources::Register("Money", {{"key", "Money"},
                                              {"icon", "CoinIcon"},
                                              {"lumoPiece", "CoinPiece"},
                                              {"lumoPerPoint", 10},
                                              {"maxLumoAmount", 50}});
        engine::Resources::Register("Gems", {{"key", "Gems"}});
        // The order of this list sets the indices: Money is 0 and Gems is 1. MoneyDefinition
        // depends on it too.
        engine::Resources::Register("LumoSettings", {{"currencyScriptables", {"Money", "Gems"}}});
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
        service = GameObject::Create("Currencies")->AddComponent<CurrencyService>();
        service->levelCompleteCurrency = 25;
        money = service->GetCurrency("Money");
    }

    // Returns the shared definition, not a copy, so a test that changes a field changes what the
    // panel sees.
    std::shared_ptr<CurrencyScriptable> MoneyDefinition() {
        return Lumo::Settings()->currencyScriptables[0];
    }

    CurrencyPanelHandler* MakePanel() {
        // Open until the function returns, so the panel's text, icon and background are all
        // assigned while it is being built. The panel is not shown yet.
        World::BuildScope build;
        auto* go = GameObject::CreateWith<RectTransform>("MoneyPanel", canvas->transform());
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasGroup>();
        auto* panel = go->AddComponent<CurrencyPanelHandler>();
        go->AddComponent<LumoFlowHandler>();
        panel->currencyScriptable = MoneyDefinition();
        auto* textObject = GameObject::CreateWith<RectTransform>("Amount", go->transform());
        // The width matters: with the modifier of 40 set below, the background should become 160 +
        // 40 = 200 wide.
        Rect(textObject)->SetSizeDelta({160, 50});
        panel->currencyText = textObject->AddComponent<engine::Text>();
        auto* iconObject = GameObject::CreateWith<RectTransform>("Icon", go->transform());
        Rect(iconObject)->SetAnchoredPosition({300, 800});
        // Differs on purpose from the sprite's native 100 by 100, so a test can see that the panel
        // resizes the icon.
        Rect(iconObject)->SetSizeDelta({40, 40});
        panel->currencyIcon = iconObject->AddComponent<engine::Image>();
        panel->backgroundRect =
            Rect(GameObject::CreateWith<RectTransform>("Back", go->transform()));
        panel->backgroundWidthModifier = 40;
        return panel;
    }
    CurrencyPanelHandler* ShownPanel() {
        auto* panel = MakePanel();
        panel->Appear();
        // An ASSERT cannot be used here because it returns without a value, and this function
        // returns the panel.
        EXPECT_TRUE(World::RunUntil([&] { return panel->IsVisible(); }, 10));
        return panel;
    }
    std::string Shown(CurrencyPanelHandler* panel) { return panel->currencyText->text(); }
    int FlyingPieces() {
        return static_cast<int>(canvas->GetComponentsInChildren<LumoFlowPiece>().size());
    }

    GameObject* canvas = nullptr;
    CurrencyService* service = nullptr;
    std::shared_ptr<LumoCurrency> money;
};

TEST_F(CurrencyTest, CurrenciesAreFoundByPositionKeyAndAsset) {
    ASSERT_TRUE(money);
    EXPECT_EQ(service->GetCurrency(0), money);
    EXPECT_EQ(service->GetCurrency(1)->currencyScriptable()->key, "Gems");
    EXPECT_EQ(service->GetCurrency(std::string("money")), nullptr) << "exact comparison";
    EXPECT_EQ(service->GetCurrency(std::string("Gold")), nullptr);
    EXPECT_EQ(service->GetCurrency(MoneyDefinition()), money);
    // A separately loaded definition is a different object, so comparing pointers would not find
    // the currency. A blank definition, tried next, matches nothing.
    EXPECT_EQ(service->GetCurrency(CurrencyScriptable::Load("Gems")), service->GetCurrency(1))
        << "the same asset loaded again";
    EXPECT_EQ(service->GetCurrency(std::make_shared<CurrencyScriptable>()), nullptr);
    EXPECT_EQ(service->LevelCompleteCurrency(), 25);

    // Opened only now, so the count covers just the two bad indices, one past the end and one
    // negative.
    engine::LogCapture log;
    EXPECT_EQ(service->GetCurrency(2), nullptr);
    EXPECT_EQ(service->GetCurrency(-1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no currency at index"), 2);
}

TEST_F(CurrencyTest, TheStoredAmountNeverDropsBelowZeroAndTheNoticeIsWhatWasStored) {
    struct Case {
        double start, set, stored, notice;
    };
    // The notice is the difference really stored: from 40 to -5 the amount stops at 0, so it is
    // -40, not -45. A change clamped to nothing still raises a notice, of 0. NAN keeps the old
    // amount and logs an error.
    const Case cases[] = {
        {0, 40, 40, 40}, {40, -5, 0, -40}, {0, -5, 0, 0}, {10, 10.5, 10.5, 0.5}, {7, NAN, 7, 0},
    };
    engine::LogCapture log;
    std::vector<std::pair<double, bool>> notices;
    money->OnVisibleCurrencyUpdate.Subscribe(
        [&](double delta, bool flag) { notices.emplace_back(delta, flag); });
    for (const Case& c : cases) {
        // Seeding through the save service sets the start amount without going through the
        // currency. The clear after it removes the previous row's notice.
        Lumoworks::SaveSystem::SaveService::Set<double>(kMoneyKey, c.start);
        notices.clear();
        EXPECT_EQ(money->SetCurrency(c.set, true), c.stored) << c.start << " to " << c.set;
        EXPECT_EQ(money->Currency(), c.stored);
        // The fallback of -1 is no amount a currency could store, so a missing entry cannot pass
        // for a stored 0.
        EXPECT_EQ(Lumoworks::SaveSystem::SaveService::Get<double>(kMoneyKey, -1), c.stored);
        EXPECT_EQ(notices, (std::vector<std::pair<double, bool>>{{c.notice, true}}));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is no amount"), 1);

    notices.clear();
    // The NAN row left 7 in store, so spending 25 takes away only 7.
    EXPECT_EQ(money->AddCurrency(-25, false), 0);
    EXPECT_EQ(notices, (std::vector<std::pair<double, bool>>{{-7, false}}));
}

TEST_F(CurrencyTest, AClampedSpendShowsZeroNotTheAmountClampedAway) {
    auto* panel = ShownPanel();
    money->SetCurrency(10, true);
    EXPECT_EQ(Shown(panel), "10");
    // If the counter added the requested -25 to its 10, it would show -15, and the next gain of 5
    // would give -10 instead of 5.
    money->AddCurrency(-25, true);
    EXPECT_EQ(Shown(panel), "0");
    money->AddCurrency(5, true);
    EXPECT_EQ(Shown(panel), "5");
}

TEST_F(CurrencyTest, TheCounterCountsUpOverOneSecondOrJumps) {
    auto* panel = ShownPanel();
    EXPECT_EQ(Shown(panel), "0");
    EXPECT_EQ(panel->currencyIcon->sprite()->name, "CoinIcon");
    EXPECT_TRUE(Near(panel->currencyIcon->rectTransform()->sizeDelta(), Vector2(100, 100)))
        << "native size";

    money->SetCurrency(100, false);
    // The first sample is taken before any frame runs, so it shows that counting begins inside the
    // call itself.
    std::vector<double> shown{std::stod(Shown(panel))};
    for (int frame = 0; frame < 70; ++frame) {
        World::Step();
        shown.push_back(std::stod(Shown(panel)));
    }
    EXPECT_GT(shown.front(), 0);
    EXPECT_LT(shown.front(), 5) << "starts at once";
    // Index 30 is the text after 30 frames, half a second at about 1/60 s each.
    EXPECT_NEAR(shown[30], 50, 3) << "half way after half a second";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 100);
    // The position of the first 100 is the number of frames the count took. It lands near 59
    // rather than 60 because the first sample had already moved. Running 70 frames leaves room to
    // spare.
    auto done = std::find(shown.begin(), shown.end(), 100.0) - shown.begin();
    EXPECT_NEAR(static_cast<double>(done), 59, 1) << "done after one second";
    EXPECT_EQ(panel->backgroundRect->sizeDelta().x, 200) << "text width plus the modifier";

    // The flag true skips the counting, so no frame is needed before reading the text.
    money->SetCurrency(130, true);
    EXPECT_EQ(Shown(panel), "130");
}

TEST_F(CurrencyTest, ASecondChangeDuringACountUpFirstCompletesTheFirst) {
    auto* panel = ShownPanel();
    money->SetCurrency(100, false);
    World::RunFrames(30);
    EXPECT_LT(std::stod(Shown(panel)), 100);
    money->SetCurrency(150, false);
    // No frame has passed since the second change: the call itself brings the first count to 100
    // before starting the next. Thirty frames later the text is half way from 100 to 150, at 125.
    EXPECT_GE(std::stod(Shown(panel)), 100) << "counts on from the first change's end";
    World::RunFrames(30);
    EXPECT_NEAR(std::stod(Shown(panel)), 125, 3);
    World::RunFrames(35);
    EXPECT_EQ(Shown(panel), "150");
}

TEST_F(CurrencyTest, AHiddenPanelIgnoresChangesAndShowsTheStoredAmountWhenShownAgain) {
    auto* panel = ShownPanel();
    money->SetCurrency(100, false);
    World::RunFrames(10);
    // Hidden ten frames into a one-second count, so an unfinished count-up exists when the panel
    // goes.
    panel->Disappear();
    World::RunUntil([&] { return !panel->IsDisappearing(); }, 10);
    money->SetCurrency(130, true);
    EXPECT_NE(Shown(panel), "130");
    // Hiding must drop both subscriptions, or this change would still reach the counter.
    EXPECT_EQ(money->OnVisibleCurrencyUpdate.Count(), 0);
    EXPECT_EQ(money->OnCurrencyUpdateLumoFlow.Count(), 0);
    panel->Appear();
    EXPECT_EQ(Shown(panel), "130");
    // Longer than a whole count-up, so anything left of the interrupted one would have pushed the
    // text past 130 by now.
    World::RunFrames(70);
    EXPECT_EQ(Shown(panel), "130") << "the interrupted count-up adds nothing later";
}

TEST_F(CurrencyTest, ShowingAVisiblePanelAgainSubscribesOnce) {
    auto* panel = ShownPanel();
    panel->Appear();
    World::RunFrames(5);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(money->OnVisibleCurrencyUpdate.Count(), 1);
    EXPECT_EQ(money->OnCurrencyUpdateLumoFlow.Count(), 1);
    EXPECT_EQ(panel->GetComponent<LumoFlowHandler>()->OnLumoReach.Count(), 1);
    // With a doubled subscription this gain would be added twice and show 20.
    money->AddCurrency(10, true);
    EXPECT_EQ(Shown(panel), "10");
}

TEST_F(CurrencyTest, TheAmountIsWrittenInTheDefinitionsFormat) {
    struct Case {
        bool abbreviate, group;
        std::string special;
        double value;
        std::string text;
    };
    // 999 is too small to abbreviate, and 1234567.6 is rounded, not cut. A special format of
    // blanks counts as none. "x{1}" asks for a second argument that does not exist, so the plain
    // number is shown and a warning logged.
    const Case cases[] = {
        {true, false, "", 1500, "1.50k"},
        {true, true, "", 999, "999"},
        {false, true, "", 1234567, "1,234,567"},
        {false, false, "", 1234567.6, "1234568"},
        {false, false, "", 0, "0"},
        {false, true, "", 0, "0"},
        {false, false, "{0} coins", 0, "0 coins"},
        {false, false, "  ", 12, "12"},
        {false, false, "x{1}", 12, "12"},
    };
    auto* panel = ShownPanel();
    // The panel holds this same definition, so each row's settings take effect without building a
    // new panel.
    auto definition = MoneyDefinition();
    engine::LogCapture log;
    for (const Case& c : cases) {
        definition->willAbbrivate = c.abbreviate;
        definition->willFormat = c.group;
        definition->specialFormat = c.special;
        // Hands the value straight to the panel, leaving the stored amount alone.
        panel->OnCurrencyUpdate(c.value);
        EXPECT_EQ(Shown(panel), c.text) << c.value << " with '" << c.special << "'";
    }
    // The invalid format from the last row is still set. This second use must not warn again, so
    // the count stays at 1.
    panel->OnCurrencyUpdate(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not valid"), 1) << "said once";
}

TEST_F(CurrencyTest, TheLevelRewardFliesToTheCounterWhichGrowsPieceByPiece) {
    auto* panel = ShownPanel();
    std::vector<std::string> shown{Shown(panel)};
    std::string shownAtCompletion;
    int completions = 0;
    // The arguments are the new amount, the start position, the completion and the piece count,
    // where 0 leaves the count to the definition.
    money->SetCurrency(
        money->Currency() + service->LevelCompleteCurrency(), Vector2{-150, -380},
        [&] {
            ++completions;
            shownAtCompletion = Shown(panel);
        },
        0);
    EXPECT_EQ(money->Currency(), 25) << "stored at once";
    EXPECT_EQ(FlyingPieces(), 2);
    for (auto* piece : canvas->GetComponentsInChildren<LumoFlowPiece>())
        EXPECT_TRUE(Near(piece->moveTarget, Vector2(300, 800))) << "the counter's icon";

    World::RunUntil(
        [&] {
            // Records the text only when it changes, so the list holds each step once however many
            // frames lie between.
            if (shown.back() != Shown(panel)) shown.push_back(Shown(panel));
            // Waits for both conditions, because the completion runs before the final value is on
            // the counter.
            return completions > 0 && shown.back() == "25";
        },
        600);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "13", "25"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shownAtCompletion, "13") << "before the last piece's value reaches the counter";
}

TEST_F(CurrencyTest, AnOverrideSetsTheNumberOfPieces) {
    ShownPanel();
    // The definition alone would give one piece for 10 points. A null completion is accepted.
    money->SetCurrency(10, Vector2{0, 0}, nullptr, 3);
    EXPECT_EQ(FlyingPieces(), 3);
}

TEST_F(CurrencyTest, WithNobodyTrackingTheFlowTheCompletionRunsAtOnce) {
    int completions = 0;
    // No panel has been made, so nothing is there to fly to. The completion has to run inside the
    // call, as no frame follows before the check.
    money->SetCurrency(
        25, Vector2{0, 0}, [&] { ++completions; }, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(money->Currency(), 25);

    auto* panel = ShownPanel();
    panel->Disappear();
    World::RunUntil([&] { return !panel->IsDisappearing(); }, 10);
    // Repeats the check with a panel that was tracking and then hid, which must count as nobody
    // tracking.
    money->AddCurrency(
        25, Vector2{0, 0}, [&] { ++completions; }, 0);
    EXPECT_EQ(completions, 2) << "a hidden counter no longer tracks it";
    EXPECT_EQ(FlyingPieces(), 0);
}

}  // namespace
