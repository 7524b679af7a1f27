/*
 * Plays the second-chance popup inside a loaded game scene, from its fade-in to a revive, a
 * decline or the reload that follows. The fixture registers a scene builder, loads the scene and
 * waits for it to become active; Open then creates the popup through the popup service and
 * subscribes to its two outcomes. RunTo steps frames up to a moment measured from that opening, so
 * it has a meaning only after Open. Outcomes are kept as times since the opening, while ad
 * requests and level results are read from the framework handler's list of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data_service.h"
#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "flow/game_service.h"
#include "flow/level_fixture.h"
#include "flow/scene_fixture.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/no_internet_popup.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::PanelSystem::FadePanelExtension;
using Lumoworks::PanelSystem::PanelTemplate;
using Lumoworks::PopupSystem::NoInternetPopup;
using Lumoworks::PopupSystem::PopupService;
using Lumoworks::PopupSystem::RevealPopup;

// One frame at 60 frames per second, the unit for the timing tolerances below.
constexpr float kFrame = 1.0f / 60;
// Calls are compared as whole strings, so these must match the recorded text to the letter. The
// level id and number in the first two come from the fixture's starting level and change with it.
constexpr const char* kPlacement = "rewarded gamefailmenuretry_B_1_rewarded";
constexpr const char* kSkipped = "played 1 B 0 skipped ad";
constexpr const char* kReload = "interstitial gamescenereloaded_interstitial";

// Answers rewarded videos as the recording handler does, or holds them for the test to answer.
class Framework : public testsupport::RecordingFrameworkHandler {
  public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        // Without the hold the base class records the call and answers it.
        if (!holdRewarded) return RecordingFrameworkHandler::ShowRewarded(placement, done);
        // The base class is bypassed here, so the call is recorded by hand before the callback is
        // put aside. A test answers later with pendingRewarded.front()(true).
        calls.push_back("rewarded " + placement);
        pendingRewarded.push_back(std::move(done));
    }
    bool holdRewarded = false;
    std::vector<std::function<void(bool)>> pendingRewarded;
};

GameObject* Child(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    return go;
}

// The second-chance popup: a 5 s countdown, no-thanks 1 s after the 0.25 s fade-in.
engine::TemplateRef RevealTemplate() {
    return engine::MakeUITemplate("RevealPopup", [](GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<FadePanelExtension>();
        auto* popup = root.AddComponent<RevealPopup>();
        auto* backdrop = Child("Background", root.transform(), {1080, 1920});
        popup->background = backdrop->AddComponent<engine::Image>();
        popup->backgroundButton = backdrop->AddComponent<engine::Button>();
        popup->countDownImage =
            Child("Timer", root.transform(), {300, 300})->AddComponent<engine::Image>();
        popup->countDownText =
            Child("Count", root.transform(), {200, 100})->AddComponent<engine::Text>();
        popup->multiplierText =
            Child("Multiplier", root.transform(), {200, 100})->AddComponent<engine::Text>();
        auto* noThanks = Child("NoThanks", root.transform(), {300, 100});
        // Starts at scale zero because the popup brings the button in by growing it to 1. The
        // tests read that scale to tell whether it has appeared.
        noThanks->transform()->SetLocalScale({0, 0, 0});
        popup->noThanksButton = noThanks->AddComponent<engine::Button>();
        popup->rewardedButton =
            Child("Revive", root.transform(), {400, 150})->AddComponent<engine::Button>();
        popup->countDownTimer = 5;
        // Counted from the end of the fade-in, so the button starts to grow at 0.25 + 1 = 1.25 s.
        // The 5 s countdown runs from the opening itself: at 1.2 s the timer image is filled to 1
        // - 1.2 / 5 = 0.76.
        popup->noThanksButtonAppearDelay = 1;
    });
}

// Has no backdrop or button, since the popup closes by itself when the connection is back.
engine::TemplateRef NoInternetTemplate() {
    return engine::MakeUITemplate("NoInternetPopup", [](GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<FadePanelExtension>();
        root.AddComponent<NoInternetPopup>();
    });
}

// The game scene at the second level (id "B", number 1), with the popup service.
class RevealPopupTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        framework.holdInterstitials = true;  // the reload is asked for, not carried out
        // Saved before the scene loads, so that the level service starts at number 1 and picks "B"
        // from the two levels.
        Lumoworks::SaveSystem::SaveService::Set<int32_t>(LevelService::kLevelNumberKey, 1);
        auto setup = flowtest::MakeSetup({flowtest::MakeLevel("A"), flowtest::MakeLevel("B")});
        // The setup is captured by value because the builder runs again on a reload, long after
        // SetUp has returned.
        flowtest::RegisterScenes([setup](engine::Scene&) {
            auto* game = GameObject::Create("Game");
            game->AddComponent<Lumoworks::GameSystem::GameService>();
            game->AddComponent<Lumoworks::DataSystem::DataService>();
            auto* levels = GameObject::Create("Levels");
            levels->AddComponent<LevelService>()->dynamicLevelSetup = setup;
            GameObject::Create("LevelController", levels->transform())
                ->AddComponent<flowtest::RecordingLevelController>();
            auto* canvas = GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<PopupService>()->popupPrefabs = {
                PanelTemplate::Of<RevealPopup>(RevealTemplate()),
                PanelTemplate::Of<NoInternetPopup>(NoInternetTemplate())};
        });
        // The game scene is not active right after this call, so SetUp steps until it is the only
        // active scene. Open finds the popup service there.
        engine::SceneManager::LoadScene(flowtest::kMain);
        ASSERT_TRUE(World::RunUntil(
            [] {
                return flowtest::Scenes()->ActiveScenes() ==
                       std::vector<std::string>{flowtest::kGame};
            },
            300));
    }

    // Created and shown as the mini-games do; the outcomes are recorded with their time.
    RevealPopup* Open() {
        popup = Lumo::GetService<PopupService>()->Create<RevealPopup>();
        // Both subscriptions come before Appear, so no outcome can slip past unrecorded.
        popup->OnSecondChanceUsed.Subscribe([this] { used.push_back(Since()); });
        popup->OnSecondChanceDismissed.Subscribe([this](bool isFail) {
            EXPECT_TRUE(isFail);
            dismissed.push_back(Since());
        });
        popup->Appear();
        // Since() counts from here. A second Open in the same test restarts this clock but leaves
        // the used and dismissed lists as they were.
        opened = Time::unscaledTime();
        return popup;
    }
    float Since() const { return Time::unscaledTime() - opened; }
    // Runs until that many unscaled seconds after the popup opened.
    void RunTo(float seconds) {
        // The target is a moment and not a duration: RunTo(1) followed by RunTo(1.6f) runs 0.6 s
        // more, and a moment already past returns without stepping.
        World::RunUntil([&] { return Since() >= seconds - 1e-4f; });
    }
    bool Called(const std::string& call) const {
        return std::count(framework.calls.begin(), framework.calls.end(), call) > 0;
    }
    static float Scale(const engine::Ref<engine::Button>& button) {
        // Reading x is enough because the button is scaled evenly: 0 is hidden and 1 is full size.
        return button->transform()->localScale().x;
    }

    Framework framework;
    RevealPopup* popup = nullptr;
    float opened = 0;
    std::vector<float> used, dismissed;
};

TEST_F(RevealPopupTest, TheCountdownRunsOnUnscaledTimeAndDeclinesThenSkipsTwoSecondsLater) {
    Time::SetTimeScale(0);  // as the round stops time for the popup
    engine::Ref<RevealPopup> ref(Open());
    RunTo(1.2f);
    EXPECT_EQ(Scale(popup->noThanksButton), 0);
    // The tolerance of 0.01 corresponds to 0.05 s of the countdown, or three frames.
    EXPECT_NEAR(popup->countDownImage->fillAmount(), 1 - 1.2f / 5, 0.01f);
    RunTo(1.3f);
    EXPECT_GT(Scale(popup->noThanksButton), 0) << "grows from 1.25 s";
    RunTo(1.6f);
    EXPECT_EQ(Scale(popup->noThanksButton), 1);
    RunTo(4.95f);
    EXPECT_EQ(Scale(popup->rewardedButton), 1);
    EXPECT_TRUE(dismissed.empty());
    // Falls in the middle of the shrink, which runs from 5 s to 5.2 s.
    RunTo(5.1f);
    EXPECT_NE(Scale(popup->rewardedButton), 1) << "shrinks from 5 s";
    // The text fades on scaled time, which stands still until the decline sets the time scale back
    // to 1. By 5.5 s the fade has had time to finish.
    EXPECT_EQ(popup->countDownText->color().a, 1) << "its fade waits for game time";
    EXPECT_EQ(popup->countDownText->text(), "0");
    EXPECT_EQ(popup->countDownImage->fillAmount(), 0);
    RunTo(5.3f);
    ASSERT_EQ(dismissed.size(), 1u);
    // The decline is raised when the 0.2 s shrink after the countdown is over, at 5 + 0.2 = 5.2 s.
    EXPECT_NEAR(dismissed[0], 5.2f, 2 * kFrame);
    EXPECT_EQ(Scale(popup->rewardedButton), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    RunTo(5.5f);
    EXPECT_EQ(popup->countDownText->color().a, 0);
    EXPECT_EQ(popup->CanvasGroup()->alpha(), 0) << "the fade extension hid it";
    // The hidden popup must stay alive for two more seconds, because the pending skip belongs to
    // it and would be lost with it.
    EXPECT_EQ(Lumo::GetService<PopupService>()->Get<RevealPopup>(), popup) << "still registered";

    // Two frames on either side of the two-second mark pin down when the skip is recorded.
    RunTo(dismissed[0] + 2 - 2 * kFrame);
    EXPECT_FALSE(Called(kSkipped));
    RunTo(dismissed[0] + 2 + 2 * kFrame);
    EXPECT_TRUE(Called(kSkipped));
    EXPECT_TRUE(Called(kReload));
    // The skip moves the level number on from 1 to 2.
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevelNumber(), 2);
    // Runs well past the skip at about 7.2 s to show that neither the decline nor the skip
    // repeats.
    RunTo(9);
    EXPECT_EQ(dismissed.size(), 1u);
    EXPECT_EQ(std::count(framework.calls.begin(), framework.calls.end(), kSkipped), 1);
    EXPECT_TRUE(ref);
}

TEST_F(RevealPopupTest, NoThanksTappedTwiceAtTimeScaleZeroDeclinesOnceAtOnce) {
    Time::SetTimeScale(0);
    Open();
    RunTo(1.6f);
    popup->OnNoThanksButtonPressed();
    EXPECT_EQ(dismissed.size(), 1u) << "raised at once";
    // The time scale is restored within the press itself, before another frame runs.
    EXPECT_EQ(Time::timeScale(), 1);
    popup->OnNoThanksButtonPressed();
    // Past the skip, which is due at 1.6 + 2 = 3.6 s, so a second one from the second tap would be
    // counted here.
    RunTo(4);
    EXPECT_EQ(std::count(framework.calls.begin(), framework.calls.end(), kSkipped), 1);
    // Past 5.2 s, when a countdown still running would have declined again.
    RunTo(7);
    EXPECT_EQ(dismissed.size(), 1u) << "the countdown was stopped by the decline";
}

TEST_F(RevealPopupTest, AWatchedVideoRevivesOnceAndThePopupGoesWithoutDeclining) {
    framework.holdRewarded = true;
    engine::Ref<RevealPopup> ref(Open());
    RunTo(1);
    popup->OnRetryButtonTap();
    // The first video is still unanswered, so this tap must be ignored.
    popup->OnRetryButtonTap();
    // Comparing the whole list also shows that nothing else has been recorded so far.
    EXPECT_EQ(framework.calls, std::vector<std::string>{kPlacement}) << "one video";
    framework.pendingRewarded.front()(true);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_TRUE(popup->IsDisappearing());
    // The popup needs 0.25 s to fade and 0.1 s to be destroyed, so it is gone by about 1.35 s.
    RunTo(2);
    EXPECT_FALSE(ref) << "hidden and destroyed";
    EXPECT_EQ(tween::Tweens::TotalPlayingTweens(), 0) << "the countdown went with it";
    // A countdown left running would have declined at 5.2 s and skipped at 7.2 s, both inside this
    // wait.
    RunTo(8);
    EXPECT_TRUE(dismissed.empty());
    EXPECT_FALSE(Called(kSkipped));
}

TEST_F(RevealPopupTest, AVideoNotWatchedKeepsThePopupAndItsRunningCountdown) {
    // Nothing is held in this test, so the refusal arrives within the tap and can be checked
    // straight after it.
    framework.rewardedResult = false;
    Open();
    RunTo(1);
    popup->OnRetryButtonTap();
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(popup->IsDisappearing());
    RunTo(3);
    popup->OnRetryButtonTap();
    EXPECT_EQ(std::count(framework.calls.begin(), framework.calls.end(), kPlacement), 2)
        << "the button works again";
    RunTo(5.3f);
    ASSERT_EQ(dismissed.size(), 1u);
    // A countdown restarted by either tap would have declined later than 5.2 s.
    EXPECT_NEAR(dismissed[0], 5.2f, 2 * kFrame) << "the countdown was not restarted";
}

TEST_F(RevealPopupTest, ACountdownThatEndsDuringTheVideoDoesNotDecline) {
    framework.holdRewarded = true;
    Open();
    RunTo(4);
    popup->OnRetryButtonTap();
    // The countdown runs out at 5 s while the video is still open, and the decline due at 5.2 s
    // must not come.
    RunTo(6);
    EXPECT_TRUE(dismissed.empty());
    // The late answer still counts as a revive.
    framework.pendingRewarded.front()(true);
    EXPECT_EQ(used.size(), 1u);
}

TEST_F(RevealPopupTest, ABackgroundTapDoesNothing) {
    Open();
    RunTo(1);
    // BasePopup hides itself on this click, so the popup has to turn that behaviour off.
    popup->backgroundButton->onClick().Invoke();
    RunTo(2);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(popup->IsDisappearing());
    RunTo(5.3f);
    EXPECT_EQ(dismissed.size(), 1u) << "the countdown still decides";
}

TEST_F(RevealPopupTest, NothingActsOnThePopupOnceItIsGone) {
    framework.holdRewarded = true;
    Open();
    RunTo(1);
    popup->OnRetryButtonTap();
    // The framework still holds the video's callback, which now outlives its popup and must notice
    // that when it is called.
    engine::Destroy(popup->gameObject());
    RunTo(8);
    framework.pendingRewarded.front()(true);  // a late answer
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(dismissed.empty()) << "the countdown went with the popup";

    // Assigns popup anew, as the old pointer has been dangling since the destruction.
    Open();
    RunTo(1.6f);
    popup->OnNoThanksButtonPressed();
    // Lies between the decline at 1.6 s and the skip due at 3.6 s, so the popup is destroyed while
    // its skip is pending.
    RunTo(2.5f);
    engine::Destroy(popup->gameObject());
    RunTo(5);
    EXPECT_FALSE(Called(kSkipped)) << "the decline's task went with the popup";
}

TEST_F(RevealPopupTest, DecliningOfflineWaitsBehindTheNoInternetPopup) {
    Time::SetTimeScale(0);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Open();
    RunTo(1.6f);
    // Offline, the press opens the other popup in place of declining, so no outcome is raised and
    // time stays stopped.
    popup->OnNoThanksButtonPressed();
    auto* popups = Lumo::GetService<PopupService>();
    ASSERT_NE(popups->Get<NoInternetPopup>(), nullptr);
    EXPECT_TRUE(dismissed.empty());
    EXPECT_EQ(Time::timeScale(), 0);
    // Goes beyond 5.2 s, when a countdown still running would have declined.
    RunTo(7);
    EXPECT_TRUE(dismissed.empty()) << "the countdown is stopped";
    EXPECT_TRUE(popups->Get<NoInternetPopup>()->IsVisible());

    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    RunTo(8);
    ASSERT_EQ(dismissed.size(), 1u) << "tried again once the popup closed by itself";
    EXPECT_EQ(Time::timeScale(), 1);
    // Measured from the recorded decline, because the moment of the retry depends on when the
    // other popup closes.
    RunTo(dismissed[0] + 2 + 2 * kFrame);
    EXPECT_TRUE(Called(kSkipped));
}

TEST_F(RevealPopupTest, TheReloadAfterADeclineDestroysThePopupAndPlaysTheNextLevel) {
    // Lets the interstitial be answered, so the reload is carried out this time.
    framework.holdInterstitials = false;
    engine::Ref<RevealPopup> ref(Open());
    RunTo(1.6f);
    popup->OnNoThanksButtonPressed();
    RunTo(4);
    // The popup goes down with its scene. Only after that does a wait for the game scene prove
    // that the new one has loaded.
    ASSERT_TRUE(World::RunUntil([&] { return !ref; }, 300));
    ASSERT_TRUE(World::RunUntil(
        [] {
            return flowtest::Scenes()->ActiveScenes() == std::vector<std::string>{flowtest::kGame};
        },
        300));
    // The level numbers wrap around: 2 modulo 2 is 0, which is "A".
    EXPECT_EQ(Lumo::GetService<LevelService>()->CurrentLevel()->ID(), "A")
        << "level number 2 over two levels";
    EXPECT_EQ(Lumo::GetService<PopupService>()->Get<RevealPopup>(), nullptr);
}

}  // namespace
