/*
 * Drives the static LumoFramework facade with no handler, with one made on demand by a factory,
 * and with a recording handler in place. The facade's state is static and outlives a test, so the
 * fixture puts the handler and the two skip switches back afterwards. Outcomes are read either
 * from what a completion callback received or from the recording handler's list of call strings,
 * which fixes order and arguments together. The last case covers ProgressEvent, a separate bus
 * that keeps float listeners apart from scene-operation listeners.
 */
#include "framework/lumo_framework.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "framework/progress_event.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::Framework::ProgressEvent;

class LumoFrameworkTest : public testsupport::WorldTest {
  protected:
    void TearDown() override {
        // Recording handlers are locals of the tests and are gone by now, so the facade is cleared
        // and the next test starts with none.
        LumoFramework::SetHandler(nullptr);
        LumoFramework::IsRewardedSkipped = false;
        LumoFramework::IsInterstitialSkipped = false;
        WorldTest::TearDown();
    }
};

TEST_F(LumoFrameworkTest, WithoutAHandlerCompletionsRunOnceAndNoVideoIsShown) {
    int interstitialDone = 0;
    LumoFramework::ShowInterstitial("gamescenereloaded_interstitial", [&] { ++interstitialDone; });
    EXPECT_EQ(interstitialDone, 1);
    // A list rather than a flag, so one comparison shows both that the callback ran once and that
    // its answer was "no reward".
    std::vector<bool> rewarded;
    LumoFramework::ShowRewardedVideo("gamefailmenuretry_1_x_rewarded",
                                     [&](bool ok) { rewarded.push_back(ok); });
    EXPECT_EQ(rewarded, (std::vector<bool>{false}));
    EXPECT_FALSE(LumoFramework::HasRewardedVideo());
    EXPECT_FALSE(LumoFramework::HasInterstitial());
    LumoFramework::ShowInterstitial("x", nullptr);  // no callback: nothing to run
}

TEST_F(LumoFrameworkTest, WithoutAHandlerSettingsComeFromTheAssetOrTheDefaults) {
    EXPECT_EQ(LumoFramework::Settings().activeGameSetup, "default");
    EXPECT_TRUE(LumoFramework::Settings().hasAdOnGameSceneReload);
    // Settings() has already answered from the defaults above, so the world is reset before the
    // asset is registered; the next call then reads the asset.
    engine::World::Reset();
    engine::Resources::Register("LumoFrameworkSettings", {{"activeGameSetup", "[{\"id\":\"a\"}]"}});
    EXPECT_EQ(LumoFramework::Settings().activeGameSetup, "[{\"id\":\"a\"}]");
    LumoFramework::Settings().hasAdOnLevelComplete = true;  // a copy: the asset stays as it is
    EXPECT_FALSE(LumoFrameworkSettings::Load()->hasAdOnLevelComplete);
}

TEST_F(LumoFrameworkTest, WithoutAHandlerOrAFactoryTheErrorIsLoggedOnceAndDefaultsAnswer) {
    engine::LogCapture capture;
    LumoFramework::OnGameStarted(0, "a", "");
    LumoFramework::ShowBanner();
    // With no handler the answer is the largest 32-bit int, so a comparison against a minimum wait
    // in seconds passes.
    EXPECT_EQ(LumoFramework::GetSecondsSinceLastAd(), 2147483647);
    EXPECT_EQ(capture.Count("There is no LumoFramework handler and none can be made"), 1);

    // With a factory, a call makes the handler (logged) and goes to it.
    testsupport::RecordingFrameworkHandler made;
    // Constructing a recording handler already registers it, as the tests below rely on. It is
    // taken out again here, or the facade would have a handler and no reason to ask the factory.
    LumoFramework::SetHandler(nullptr);
    int factoryCalls = 0;
    LumoFramework::SetHandlerFactory([&]() -> Lumoworks::Framework::ILumoFrameworkHandler* {
        ++factoryCalls;
        LumoFramework::SetHandler(&made);
        return &made;
    });
    LumoFramework::OnGameStarted(1, "b", "");
    LumoFramework::OnGameStarted(2, "c", "");
    EXPECT_EQ(factoryCalls, 1) << "the made handler serves the next calls";
    EXPECT_EQ(capture.Count("Creating Temp for Testing Purpuses."), 1);
    // The space at the end of each entry is the separator before the third argument, which is
    // empty.
    EXPECT_EQ(made.calls, (std::vector<std::string>{"started 1 b ", "started 2 c "}));
}

TEST_F(LumoFrameworkTest, TheHandlersEventsBecomeTheFacadesStaticOnes) {
    engine::Event<bool> rewarded, interstitial, paused;
    engine::Event<float> bannerLoaded;
    engine::Event<> bannerFailed;
    auto life = std::make_shared<engine::LifeState>();
    // The list is positional and three of the events are Event<bool>, so swapping two of those
    // would still compile but wire the wrong facade event.
    LumoFramework::Init({&rewarded, &interstitial, &bannerLoaded, &bannerFailed, &paused}, life);
    std::vector<std::string> seen;
    auto owner = std::make_shared<engine::LifeState>();
    LumoFramework::OnRewardedAvailabilityChanged.Subscribe(
        owner, [&](bool b) { seen.push_back(std::string("rewarded ") + (b ? "1" : "0")); });
    // The callback reads BannerHeight itself: "banner 50 height 50" holds only if the facade
    // stores the height before it raises its own event.
    LumoFramework::OnBannerLoaded.Subscribe(owner, [&](float h) {
        seen.push_back("banner " + std::to_string(static_cast<int>(h)) + " height " +
                       std::to_string(static_cast<int>(LumoFramework::BannerHeight)));
    });
    LumoFramework::OnBannerFailed.Subscribe(owner, [&] { seen.push_back("banner failed"); });
    LumoFramework::OnApplicationPaused.Subscribe(owner, [&] { seen.push_back("paused"); });
    LumoFramework::OnApplicationResumed.Subscribe(owner, [&] { seen.push_back("resumed"); });
    rewarded.Invoke(true);
    bannerLoaded.Invoke(50);
    EXPECT_TRUE(LumoFramework::IsBannerLoaded);
    LumoFramework::HideBanner();
    EXPECT_TRUE(LumoFramework::IsBannerLoaded) << "hiding keeps the loaded state";
    bannerFailed.Invoke();
    EXPECT_FALSE(LumoFramework::IsBannerLoaded);
    // One bool event feeds two facade events without arguments: true raises OnApplicationPaused,
    // false raises OnApplicationResumed.
    paused.Invoke(true);
    paused.Invoke(false);
    // "banner failed" stands twice although bannerFailed is raised once; the only other banner
    // call between the load and the pause is HideBanner.
    EXPECT_EQ(seen, (std::vector<std::string>{"rewarded 1", "banner 50 height 50", "banner failed",
                                              "banner failed", "paused", "resumed"}));
    life->alive = false;  // the handler is gone: its events reach the facade no more
    rewarded.Invoke(false);
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(LumoFrameworkTest, CallsGoToTheHandler) {
    // No SetHandler call is needed, because the constructor registers the handler with the facade.
    testsupport::RecordingFrameworkHandler handler;
    // Makes the handler keep the completion callback until CloseInterstitials(), so the count can
    // be seen at 0 first and at 1 afterwards.
    handler.holdInterstitials = true;
    handler.settings.levelsBeforeNoInternetPopup = 7;
    EXPECT_EQ(LumoFramework::Settings().levelsBeforeNoInternetPopup, 7);
    LumoFramework::OnGameStarted(4, "lvl", "");
    LumoFramework::OnGamePlayed(4, "lvl", true, "", true);
    int done = 0;
    LumoFramework::ShowInterstitial("levelcomplete_interstitial", [&] { ++done; });
    EXPECT_EQ(done, 0) << "the handler decides when it completes";
    handler.CloseInterstitials();
    EXPECT_EQ(done, 1);
    bool rewarded = false;
    LumoFramework::ShowRewardedVideo("p", [&](bool ok) { rewarded = ok; });
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(LumoFramework::HasRewardedVideo());
    // In "played 4 lvl 1  ad" the 1 is the first bool, the double space surrounds the empty
    // string, and "ad" stands for the last bool.
    EXPECT_EQ(handler.calls,
              (std::vector<std::string>{"started 4 lvl ", "played 4 lvl 1  ad",
                                        "interstitial levelcomplete_interstitial", "rewarded p"}));
}

TEST_F(LumoFrameworkTest, TesterSwitchesAnswerAtOnceWithoutTheHandler) {
    testsupport::RecordingFrameworkHandler handler;
    LumoFramework::IsRewardedSkipped = true;
    LumoFramework::IsInterstitialSkipped = true;
    engine::LogCapture log;
    bool rewarded = false;
    int done = 0;
    LumoFramework::ShowRewardedVideo("p", [&](bool ok) { rewarded = ok; });
    LumoFramework::ShowInterstitial("i", [&] { ++done; });
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(done, 1);
    // A handler is registered, so an empty list shows that the switches are looked at before the
    // call is passed on.
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_EQ(log.Count("Tester skipped rewarded video."), 1);
}

TEST_F(LumoFrameworkTest, InternetReachabilityFollowsTheEngine) {
    EXPECT_TRUE(LumoFramework::HasInternetReachability());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(LumoFramework::HasInternetReachability());
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(LumoFramework::HasInternetReachability());
}

TEST_F(LumoFrameworkTest, ProgressBusReachesItsListenersUntilTheyLeave) {
    std::vector<float> increments;
    int operations = 0;
    // Wrapping the lambda in Progress or SceneProgress picks the kind of listener; the returned
    // token is what RemoveListener needs later.
    auto progress = ProgressEvent::AddListener(
        ProgressEvent::Progress([&](float f) { increments.push_back(f); }));
    auto scene = ProgressEvent::AddListener(
        ProgressEvent::SceneProgress([&](const engine::AsyncOperationPtr&) { ++operations; }));
    ProgressEvent::Invoke(0.2f);
    ProgressEvent::RemoveListener(progress);
    ProgressEvent::Invoke(0.1f);
    ProgressEvent::Invoke(std::make_shared<engine::AsyncOperation>());
    EXPECT_EQ(operations, 1) << "removing one kind of listener leaves the other";
    ProgressEvent::RemoveListener(scene);
    // The null pointer is typed so that the scene-operation overload is chosen; with that listener
    // gone, the count stays at 1.
    ProgressEvent::Invoke(engine::AsyncOperationPtr());
    EXPECT_EQ(increments, (std::vector<float>{0.2f}));
    EXPECT_EQ(operations, 1);
}

}  // namespace
