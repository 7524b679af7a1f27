// The application starts as a player's would: from the bootstrap scene, through the publisher
// framework's start-up chain over the SDK stand-ins, to the game, headless on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_toggle.h"
#include "flow/game_service.h"
#include "framework/analytics/lumo_framework_data.h"
#include "framework/consent/popup_gdpr.h"
#include "framework/loading/ui_handler.h"
#include "framework/lumo_framework.h"
#include "framework/popups/update_popup.h"
#include "framework/progress_event.h"
#include "framework/startup/lumo_framework_handler.h"
#include "game_content_fixture.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "tools/finger.h"
#include "tools/game_bot.h"

namespace {

using engine::World;
using Lumoworks::Framework::LumoFrameworkHandler;
using Step = std::pair<std::string, std::string>;  // status, step

class StartUpTest : public testsupport::GameContentTest {
  protected:
    // The settings asset with some of its values changed.
    void OverrideSettings(const nlohmann::json& values) {
        // Works on a copy and registers it under the same name, so later loads get the changed
        // one. The update replaces whole top-level values and keeps the keys not named. Call it
        // before Start, or start-up may have read the old values.
        nlohmann::json asset = *engine::Resources::LoadJson("LumoFrameworkSettings");
        asset.update(values);
        engine::Resources::Register("LumoFrameworkSettings", asset);
    }
    static void Start() { StartFrom(content::kBootstrapScenePath); }
    // Starts with the ad SDK asking for consent; the consent popup once it is up and settled.
    static Lumoworks::Framework::Consent::PopupGDPR* StartUntilConsentIsAsked() {
        // Sets the script and starts the scene itself, so a test using this helper does not call
        // Start.
        sdk::Script::Set({{"mediation", {{"consentDialog", true}, {"gdprApplies", true}}}});
        Start();
        Lumoworks::Framework::Consent::PopupGDPR* popup = nullptr;
        World::RunUntil(
            [&] {
                // The condition also stores what it found. If no popup comes within the 1200
                // frames, the pointer stays null and is returned so; callers have to check it
                // before use.
                popup = engine::FindObjectOfType<Lumoworks::Framework::Consent::PopupGDPR>();
                return popup != nullptr;
            },
            1200);
        World::RunFrames(60);
        return popup;
    }
    // The start-up's progression events as the product-analytics SDK received them (the
    // levels' own come after).
    static std::vector<Step> Progressions() {
        // Built anew from the whole record at each call and in the order of the calls, so two
        // calls at different times can be compared to show that nothing was added between them.
        std::vector<Step> steps;
        for (const auto& line : sdk::Record::Lines())
            if (line["sdk"] == "productAnalytics" && line["call"] == "LogEvent" &&
                line["name"] == "progression" && line["parameters"]["progression01"] != "level")
                steps.emplace_back(line["parameters"]["progressionStatus"].get<std::string>(),
                                   line["parameters"]["progression01"].get<std::string>());
        return steps;
    }
    static bool InGame() {
        // The service alone is not enough: it can exist while the start-up's scene is still loaded
        // behind the hand-over. Both parts together mean that the hand-over is finished.
        return Lumoworks::Lumo::HasService<Lumoworks::GameSystem::GameService>() &&
               !engine::SceneManager::GetSceneByName("LumoMainScene");
    }
};

// Five steps, each started and completed before the next one starts. Tests compare the whole list,
// so a step that is missing, repeated or out of order fails them.
const std::vector<Step> kFullChain = {{"Start", "remotefetch"}, {"Complete", "remotefetch"},
                                      {"Start", "tracking"},    {"Complete", "tracking"},
                                      {"Start", "adsinit"},     {"Complete", "adsinit"},
                                      {"Start", "gdpr"},        {"Complete", "gdpr"},
                                      {"Start", "sceneload"},   {"Complete", "sceneload"}};

TEST_F(StartUpTest, TheChainRunsInOrderAndHandsOverToTheGameBehindTheLoadingScreen) {
    std::vector<float> increments;
    int sceneLoads = 0;
    bool loadedBeforeLoading = false;
    // The listener's parameter type picks the kind of event: a float is a step of the bar, an
    // operation is a load for the bar to follow. Both listeners are added before Start, so as not
    // to miss the first events.
    Lumoworks::Framework::ProgressEvent::AddListener(
        [&](float increment) { increments.push_back(increment); });
    Lumoworks::Framework::ProgressEvent::AddListener([&](const engine::AsyncOperationPtr&) {
        ++sceneLoads;
        // Once true it stays true, so a single load begun in another state than Loading is enough
        // to fail the check below, whatever follows.
        loadedBeforeLoading |= Lumoworks::Framework::UIHandler::State !=
                               Lumoworks::Framework::UIHandler::UIState::Loading;
    });
    Start();
    // Read right after the start and again in the game: the user stops being new somewhere along
    // the chain, not at its beginning.
    EXPECT_TRUE(Lumoworks::Framework::LumoFrameworkData::IsNewUser());
    ASSERT_TRUE(World::RunUntil(InGame, 1200)) << "the game within 20 s";
    EXPECT_EQ(Progressions(), kFullChain);
    // Compared exactly and in order. These are the steps of the bar before the hand-over's load
    // takes over, 0.4 in all.
    EXPECT_EQ(increments, (std::vector<float>{0.2f, 0.1f, 0.1f}));
    EXPECT_GE(sceneLoads, 1) << "the bar restarts with the hand-over's load";
    EXPECT_FALSE(loadedBeforeLoading) << "the game's scene waits for the loading screen";
    EXPECT_FALSE(Lumoworks::Framework::LumoFrameworkData::IsNewUser());
    EXPECT_TRUE(LumoFrameworkHandler::HasInstance()) << "the handler lives on";
    // The static entry point and the singleton have to give the same object, or calls from the
    // game would reach another handler than the one that started up.
    EXPECT_EQ(LumoFramework::Handler(), LumoFrameworkHandler::Instance());
}

TEST_F(StartUpTest, AnOutdatedVersionStopsAtTheUpdatePopup) {
    OverrideSettings({{"latestAppVersion", "99.0.0"}});
    Start();
    // A fixed 15 s rather than a wait for a condition, since the test is about what does not
    // happen: no further step and no game.
    World::RunFrames(900);
    EXPECT_NE(engine::FindObjectOfType<Lumoworks::Framework::UpdatePopup>(), nullptr);
    // The chain ends with the remote step, so tracking, ads and consent have not even started.
    EXPECT_EQ(Progressions(),
              (std::vector<Step>{{"Start", "remotefetch"}, {"Complete", "remotefetch"}}));
    // Start-up was not completed, so the next start still counts as the first.
    EXPECT_TRUE(Lumoworks::Framework::LumoFrameworkData::IsNewUser());
    EXPECT_FALSE(Lumoworks::Lumo::HasService<Lumoworks::GameSystem::GameService>());
}

TEST_F(StartUpTest, WithTrackingOffOnlyTheTrackingCompletionIsSent) {
    OverrideSettings({{"shouldShowTrackingNew", false}});
    Start();
    ASSERT_TRUE(World::RunUntil(InGame, 1200));
    std::vector<Step> expected = kFullChain;
    // Index 2 of the full chain is the start of tracking. Nine entries remain, with the completion
    // of tracking directly after that of the remote fetch.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(Progressions(), expected);
}

TEST_F(StartUpTest, RemoteConfigurationThatNeverAnswersGoesOnAfterFourSeconds) {
    // Well past the 4 s limit, but short enough for the answer to come while the test still runs.
    sdk::Script::Set({{"remoteConfig", {{"fetchDelay", 30}}}});
    Start();
    ASSERT_TRUE(World::RunUntil(InGame, 1200));
    EXPECT_EQ(Progressions(), kFullChain) << "completed once, by the time-out";
    // The condition is never true, so all 1800 frames are run. That is 30 s, the whole delay, so
    // the fetch has ended by then however soon the game was reached.
    World::RunUntil([] { return false; }, 1800);  // the late fetch ends
    EXPECT_EQ(Progressions(), kFullChain) << "the late fetch does not run the chain again";
}

TEST_F(StartUpTest, ConsentNeededIsAskedAndTheGameStartsOnceAccepted) {
    Lumoworks::Framework::Consent::PopupGDPR* popup = StartUntilConsentIsAsked();
    ASSERT_NE(popup, nullptr);
    // The popup has been up for a second by now, so the chain is really held and not merely slow.
    EXPECT_FALSE(InGame()) << "start-up waits on the player";
    // Sets the switches and calls the button's handler directly, which tests the consent step
    // without the touch input; the next test goes through taps.
    popup->overFifteenToggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    popup->consentConfirmToggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    popup->OnOkButtonTap();
    ASSERT_TRUE(World::RunUntil(InGame, 1200));
    EXPECT_EQ(Progressions(), kFullChain);
}

TEST_F(StartUpTest, TheConsentPopupAnswersTapsOnItsTogglesAndButton) {
    Lumoworks::Framework::Consent::PopupGDPR* popup = StartUntilConsentIsAsked();
    ASSERT_NE(popup, nullptr);
    tools::BotFinger finger(0);
    // The finger's update comes between frames, so that press and release fall into different
    // ones, as the UI needs for a tap.
    auto tap = [&](const engine::Component& element) {
        finger.Tap(*static_cast<const engine::RectTransform*>(element.transform()));
        World::Step();
        finger.Update();
        World::RunFrames(30);  // the switch's blend ends
    };
    // A switch's two states read apart: their colours differ clearly in brightness.
    auto brightness = [](engine::Color c) { return (c.r + c.g + c.b) / 3; };
    // A reference, so that each call of color() below reads the present colour and not the one
    // before the tap.
    const engine::Image& knobFrame = *popup->overFifteenToggle->background;
    EXPECT_EQ(knobFrame.color(), popup->overFifteenToggle->offBG);
    tap(*popup->overFifteenToggle);
    EXPECT_EQ(knobFrame.color(), popup->overFifteenToggle->onBG);
    // The mean of the three channels, without alpha, has to differ by more than a tenth of the
    // range: 0.8 against 0.5 passes, while two hues of equal brightness do not.
    EXPECT_GT(std::abs(brightness(popup->overFifteenToggle->onBG) -
                       brightness(popup->overFifteenToggle->offBG)),
              0.1f);
    tap(*popup->consentConfirmToggle);
    // Both are read after the second tap, which shows that switching one on does not switch the
    // other off.
    EXPECT_TRUE(popup->overFifteenToggle->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(popup->consentConfirmToggle->GetComponent<engine::Toggle>()->isOn());
    tap(*popup->okButton);
    ASSERT_TRUE(World::RunUntil(InGame, 1200)) << "the tapped OK button ends the consent step";
    EXPECT_EQ(Progressions(), kFullChain);
}

TEST_F(StartUpTest, ASlowDependencyCheckDoesNotStopTheGameOrItsFirstReports) {
    // Three times the 4 s limit of the remote step, so the chain moves on while the check is still
    // open.
    sdk::Script::Set({{"productAnalytics", {{"dependencyDelay", 12}}}});
    engine::LogCapture capture;
    Start();
    ASSERT_TRUE(World::RunUntil(InGame, 1200)) << "the remote step times out at 4 s";
    // The game reports as soon as it runs and does not know whether the SDKs are ready, so these
    // calls have to be accepted early.
    LumoFramework::OnGameStarted(0, "rlgl_01", "");  // before the analytics service's Init
    LumoFramework::OnGamePlayed(0, "rlgl_01", true, "", true);
    // Runs another 15 s, past the end of the 12 s check, so that whatever was held back for it has
    // been sent.
    World::RunUntil([] { return false; }, 900);
    // The remote step's start is not at the front of the record, though its completion is: the
    // time-out lets the chain go on without waiting for the check.
    EXPECT_EQ(Progressions().front(), (Step{"Complete", "remotefetch"}))
        << "the check's own step comes when it answers";
    EXPECT_EQ(capture.Count("the container is gone"), 0)
        << "the progression SDK's object is made after the hand-over too";
}

TEST_F(StartUpTest, AnUnknownSceneToLoadOnReadyStaysOnTheLoadingScreen) {
    OverrideSettings({{"SceneToLoadOnReady", "NoSuchScene"}});
    engine::LogCapture capture;
    Start();
    // Ten seconds, time enough for the chain to reach its last step and try to load the scene.
    World::RunFrames(600);
    EXPECT_FALSE(Lumoworks::Lumo::HasService<Lumoworks::GameSystem::GameService>());
    // The start-up's scene has to stay loaded: without it, and with no game scene to follow, the
    // player would be left with nothing on screen.
    EXPECT_NE(engine::SceneManager::GetSceneByName("LumoMainScene"), nullptr);
    EXPECT_GE(capture.Count("SceneToLoadOnReady \"NoSuchScene\" is not a scene of the build"), 1);
}

TEST_F(StartUpTest, AStoredRefusalOfTrackingSkipsTheConsentPopupAndGivesNoConsent) {
    sdk::Script::Set({{"mediation", {{"consentDialog", true}, {"gdprApplies", true}}}});
    // Written before Start, as an earlier session would have left it. The script above would
    // otherwise bring up the popup, so its absence comes from this value.
    engine::PlayerPrefs::SetInt("Lumoworks.Framework.AppTrackingResult", 2);  // Denied
    Start();
    ASSERT_TRUE(World::RunUntil(InGame, 1200));
    // Nothing in this test answers a popup, so reaching the game already shows that start-up did
    // not wait for one.
    EXPECT_EQ(engine::FindObjectOfType<Lumoworks::Framework::Consent::PopupGDPR>(), nullptr);
    auto calls = sdk::Record::Calls("mediation");
    // The refusal has to be passed on as a revocation; merely not granting consent would not
    // satisfy this.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RevokeConsent"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "GrantConsent"), calls.end());
}

TEST_F(StartUpTest, TheBootstrapSceneGoesTenFramesAfterTheGamesSceneHasLoaded) {
    // Minus one stands for "has not happened", as frame counts are not negative.
    int loadedAt = -1, unloadedAt = -1;
    // Both subscriptions come before Start, since the events are not repeated for a late
    // subscriber.
    engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->path() == content::kMainScenePath) loadedAt = engine::Time::frameCount();
    });
    engine::SceneManager::sceneUnloaded().Subscribe([&](engine::Scene* scene) {
        if (scene->path() == content::kBootstrapScenePath) unloadedAt = engine::Time::frameCount();
    });
    Start();
    ASSERT_TRUE(World::RunUntil(InGame, 1200));
    ASSERT_GE(loadedAt, 0);
    // Loaded in frame 300, the bootstrap scene may go in frame 310 at the earliest. If it never
    // went, the difference would be negative and fail too.
    EXPECT_GE(unloadedAt - loadedAt, 10);
}

// The tracking step answers at once, on a platform with the tracking prompts too: the prompt a
// script would have declined is never asked, and the bot's consent is all start-up waits for.
class StartUpOnPlatformTest : public StartUpTest,
                              public ::testing::WithParamInterface<engine::RuntimePlatform> {};

TEST_P(StartUpOnPlatformTest, NoTrackingPromptIsAskedAndTheBotGivesItsConsent) {
    // Set before the start, so that each choice start-up makes by platform sees the parameter's
    // value.
    engine::Application::SetPlatform(GetParam());
    sdk::Script::Set({{"mediation", {{"consentDialog", true}, {"gdprApplies", true}}},
                      {"appTracking", {{"status", "2"}, {"dialogAnswers", {"1"}}}}});
    Start();
    tools::GameBot bot;
    // Stepped by hand, as the bot has to act before each frame; the 20 s limit is the one the
    // other tests give start-up.
    for (int frame = 0; frame < 1200 && !InGame(); ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(InGame()) << "the bot has answered the consent popup";
    EXPECT_EQ(Progressions(), kFullChain);
    // Not a single call, so the scripted answers went unused and the status reported below did not
    // come from the prompt.
    EXPECT_TRUE(sdk::Record::Calls("appTracking").empty());
    // The loop alone would pass if no line matched, but the full chain checked above contains the
    // completion of tracking, so there is one to look at.
    for (const auto& line : sdk::Record::Lines())
        if (line["sdk"] == "productAnalytics" && line["call"] == "LogEvent" &&
            line["name"] == "progression" && line["parameters"]["progression01"] == "tracking" &&
            line["parameters"]["progressionStatus"] == "Complete")
            EXPECT_EQ(line["parameters"]["statusValue"], "NotDetermined");
    // Consent has to come from the bot's answer to the popup, and no revocation may appear beside
    // it: an unasked tracking prompt does not count as a refusal.
    auto calls = sdk::Record::Calls("mediation");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GrantConsent"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "RevokeConsent"), calls.end());
}

INSTANTIATE_TEST_SUITE_P(Platforms, StartUpOnPlatformTest,
                         ::testing::Values(engine::RuntimePlatform::Android,
                                           engine::RuntimePlatform::IPhonePlayer),
                         [](const auto& info) {
                             // The platform's own name ends the test's name, so a failure tells
                             // which of the two it belongs to.
                             return std::string(engine::ToString(info.param));
                         });

}  // namespace
