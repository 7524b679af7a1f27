// Remote configuration: the step completes exactly once, by the fetch or by the 4 s time-out,
// a late fetch still writes the settings, and the first-open data reach product analytics.

#include "framework/analytics/lumo_remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "analytics_fixture.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "framework/analytics/lumo_framework_data.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "sdk/record.h"
#include "sdk/script.h"

namespace analyticstest {
namespace {

using Lumoworks::Framework::LumoFrameworkData;
using Lumoworks::Framework::Analytics::ProductAnalyticsWrapper;
using Lumoworks::Framework::Config::LumoRemoteConfig;
using nlohmann::json;

// Counts the two callbacks given to Init. With a check and a fetch of 0.5 s each, the fetch ends
// at about 1 s, well ahead of the time-out at 4 s.
class LumoRemoteConfigTest : public AnalyticsTest {
  protected:
    // Dependency check and fetch each take half of the fetch time unless scripted otherwise.
    void Script(json productAnalytics, json remoteConfig) {
        sdk::Script::Set({{"productAnalytics", std::move(productAnalytics)},
                          {"remoteConfig", std::move(remoteConfig)}});
    }
    // Call it before any frame has run if completedAt is to be read as seconds since Init, since
    // it holds the clock's own time. The callbacks capture the fixture.
    void Start() {
        remote->Init(
            true, [this] { ++dependencyChecks; },
            [this] {
                ++completions;
                completedAt = engine::Time::unscaledTime();
            });
    }
    int Logged(const std::string& text) const {
        return FrameworkLogCount(LumoRemoteConfig::TAG, text);
    }

    int dependencyChecks = 0;
    int completions = 0;
    // Empty until a completion; a later one would overwrite it, so the tests check the count as
    // well.
    std::optional<float> completedAt;
};

// The timer is not cancelled by the fetch. It still fires at 4 s, within the 1.2 + 3.0 = 4.2 s run
// here, and may then only log.
TEST_F(LumoRemoteConfigTest, AFetchAtOneSecondCompletesAtOnceAndTheTimeOutOnlyLogs) {
    Script({{"dependencyDelay", 0.5}}, {{"fetchDelay", 0.5}});
    ServeRemoteValues({{"isAdsEnabled", false}, {"ABTestKey", "variantB"}});
    Start();
    EXPECT_EQ(remote->GetABKeyValue(), "");
    RunFor(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(*completedAt, 1.0f, 0.1f);
    EXPECT_TRUE(remote->isInitialized());
    EXPECT_TRUE(remote->isFetched());
    EXPECT_FALSE(settings->isAdsEnabled);
    EXPECT_EQ(remote->GetABKeyValue(), "variantB");
    RunFor(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged("Completed by Timeout but Game is already fetched!"), 1);
    EXPECT_EQ(Logged("Completed by Timeout!"), 0);
    EXPECT_EQ(dependencyChecks, 1);
}

// The fetch ends at 0.5 + 5.5 = 6 s. The frames stop at 3.9 s, 4.1 s and 6.3 s, which is just
// before the time-out, just after it, and after the late fetch.
TEST_F(LumoRemoteConfigTest, AFetchAtSixSecondsStillWritesTheSettingsAfterTheTimeOut) {
    Script({{"dependencyDelay", 0.5}}, {{"fetchDelay", 5.5}});
    ServeRemoteValues({{"isAdsEnabled", false}, {"interstitialFrequency", 45}});
    Start();
    RunFor(3.9f);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(*completedAt, 4.0f, 0.05f);
    EXPECT_EQ(Logged("Completed by Timeout!"), 1);
    EXPECT_FALSE(remote->isFetched());
    EXPECT_TRUE(settings->isAdsEnabled) << "nothing fetched yet";
    RunFor(2.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged("Completed by Fetch but Game is already started!"), 1);
    EXPECT_FALSE(settings->isAdsEnabled) << "the late values are written";
    EXPECT_EQ(settings->interstitialFrequency, 45.0f);
    // The flag tells that the fetch completed the step, not that values arrived, so it stays false
    // even after the late values were written.
    EXPECT_FALSE(remote->isFetched());
}

// RunFor counts unscaled seconds here: 7.9 s at half speed are 3.95 s of game time, and 8.1 s are
// 4.05 s, past the 4 s limit.
TEST_F(LumoRemoteConfigTest, AFetchThatNeverEndsIsCompletedByTheTimeOutOnGameTime) {
    Script({{"dependencyDelay", 0.5}}, {{"fetchDelay", 1000}});
    engine::Time::SetTimeScale(0.5f);
    Start();
    RunFor(7.9f);
    EXPECT_EQ(completions, 0) << "4 s of game time at half speed";
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    RunFor(10);
    EXPECT_EQ(completions, 1);
    // The text is the common start of the fetch and the time-out messages, so a second completion
    // of either kind would raise the count.
    EXPECT_EQ(Logged("Completed by"), 1);
    EXPECT_EQ(Logged("The analytics dependency check"), 0) << "the check had ended";
}

// After a failed fetch the values are still activated and written back. They are the defaults, so
// the served isAdsEnabled of false does not arrive.
TEST_F(LumoRemoteConfigTest, AFailedFetchIsHandledLikeAFinishedOne) {
    Script({{"dependencyDelay", 0.5}}, {{"fetchDelay", 0.5}, {"fetchFails", true}});
    ServeRemoteValues({{"isAdsEnabled", false}});
    // Set before Start because the defaults offered to the SDK are taken from the current
    // settings.
    settings->levelsBeforeFirstInterstitial = 7;
    Start();
    RunFor(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(remote->isFetched());
    EXPECT_EQ(sdk::Record::Calls("remoteConfig").at(3), "Activate");
    EXPECT_TRUE(settings->isAdsEnabled);
    EXPECT_EQ(settings->levelsBeforeFirstInterstitial, 7) << "the defaults written back";
    EXPECT_EQ(Logged("The remote fetch failed; the active values stay"), 1);
    RunFor(3);
    EXPECT_EQ(completions, 1);
}

// The time-out runs from Init, not from the end of the check, so a check that hangs cannot hold up
// the start. Completion then comes with no dependency callback at all.
TEST_F(LumoRemoteConfigTest, ADependencyCheckThatNeverEndsIsWarnedAboutAtTheTimeOut) {
    Script({{"dependencyDelay", 1e9}}, {});
    Start();
    RunFor(3.9f);
    EXPECT_EQ(Logged("The analytics dependency check did not end in 4 s"), 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dependencyChecks, 0);
    EXPECT_EQ(Logged("The analytics dependency check did not end in 4 s"), 1);
    RunFor(10);
    EXPECT_EQ(Logged("The analytics dependency check"), 1);
}

// The check ends and its callback runs, but with the SDK unavailable no fetch begins. Only the
// time-out can complete the step, so completions is still 0 at 1 s and becomes 1 after 4 s.
TEST_F(LumoRemoteConfigTest, AnUnavailableSdkGetsNoDefaultsNorFetchButTheFirstOpenData) {
    Script({{"dependencyDelay", 0.5}, {"dependencyStatus", "Missing"}}, {});
    Start();
    RunFor(1);
    EXPECT_EQ(dependencyChecks, 1);
    EXPECT_FALSE(ProductAnalyticsWrapper::IsEnabled());
    EXPECT_TRUE(sdk::Record::Calls("remoteConfig").empty());
    EXPECT_EQ(completions, 0);
    RunFor(3.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(remote->isFetched());

    std::vector<std::string> properties;
    for (const auto& line : Lines("productAnalytics", "SetUserProperty"))
        properties.push_back(line["name"]);
    // The whole list is compared, so the order of the properties matters too; the next test reads
    // the version by its position, 2.
    EXPECT_EQ(properties, (std::vector<std::string>{"custom_first_open_time",
                                                    LumoRemoteConfig::kAttributionDeviceIdProperty,
                                                    "custom_first_open_version"}));
    EXPECT_EQ(Lines("productAnalytics", "LogEvent").back()["name"], "custom_first_open");
}

TEST_F(LumoRemoteConfigTest, TheDependencyCheckHandsOverOnTheMainThreadInOrder) {
    ServeRemoteValues(json::object());
    // Starts as true so that the test also fails if the callback never runs.
    bool enabledAtCheck = true;
    remote->Init(true, [&] { enabledAtCheck = ProductAnalyticsWrapper::IsEnabled(); }, {});
    RunFor(2);
    EXPECT_FALSE(enabledAtCheck) << "the callback runs before the SDK is marked enabled";
    EXPECT_TRUE(ProductAnalyticsWrapper::IsEnabled());
    const auto defaults = Lines("remoteConfig", "SetDefaults");
    ASSERT_EQ(defaults.size(), 1u);
    // The number of remote keys. Adding or removing one means changing it here.
    EXPECT_EQ(defaults[0]["keys"], 29);
    EXPECT_EQ(Lines("remoteConfig", "Fetch")[0]["cacheExpiry"], 3 * 60 * 60);
    EXPECT_EQ(Lines("productAnalytics", "SetUserProperty")[2]["value"],
              engine::Application::version());
}

// No frame runs between Start and the first check below, so Init itself must write the time and
// cannot leave it to the dependency callback.
TEST_F(LumoRemoteConfigTest, TheFirstOpenTimeIsWrittenOnceForANewUserBeforeTheCheck) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    Start();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(LumoRemoteConfig::kFirstOpenTimeKey));
    const long long stored = std::stoll(LumoRemoteConfig::FirstOpenTime());
    // The clock goes on between the reading above and the write in Init, hence two seconds of
    // slack.
    EXPECT_LE(std::llabs(stored - now), 2);
    RunFor(1);
    EXPECT_EQ(Lines("productAnalytics", "SetUserProperty")[0]["value"],
              LumoRemoteConfig::FirstOpenTime());

    // Still new on the next start (the chain never saved): the first time stays.
    engine::PlayerPrefs::SetString(LumoRemoteConfig::kFirstOpenTimeKey, "1600000000");
    MakeServices();
    Start();
    EXPECT_EQ(LumoRemoteConfig::FirstOpenTime(), "1600000000");

    // An old user without the key never gets one, nor the new-user data.
    engine::PlayerPrefs::DeleteKey(LumoRemoteConfig::kFirstOpenTimeKey);
    // Saving the framework data is what turns the new user into an old one; the line below makes
    // sure of it before the third start.
    LumoFrameworkData::Save();
    EXPECT_FALSE(LumoFrameworkData::IsNewUser());
    // Cleared so that position 0 and the counts below belong to this start alone.
    sdk::Record::Clear();
    MakeServices();
    Start();
    RunFor(1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LumoRemoteConfig::kFirstOpenTimeKey));
    // Without a stored time an old user is reported with "0". Two properties are sent instead of a
    // new user's three, and no first-open event.
    EXPECT_EQ(Lines("productAnalytics", "SetUserProperty")[0]["value"], "0");
    EXPECT_EQ(Lines("productAnalytics", "SetUserProperty").size(), 2u);
    EXPECT_TRUE(Lines("productAnalytics", "LogEvent").empty());
}

// At 0.7 s the check has ended and the fetch runs until 1 s. Both the fetch callback and the 4 s
// timer are pending when the service is destroyed, and the 5 s that follow pass both, so neither
// may touch the destroyed object.
TEST_F(LumoRemoteConfigTest, ACallbackAfterTheServiceIsGoneDoesNothing) {
    Script({{"dependencyDelay", 0.5}}, {{"fetchDelay", 0.5}});
    Start();
    RunFor(0.7f);
    remote.reset();
    RunFor(5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Lines("remoteConfig", "GetValue").empty());
}

}  // namespace
}  // namespace analyticstest
