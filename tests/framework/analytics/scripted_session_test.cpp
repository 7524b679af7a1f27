// One scripted session through the analytics services, as start-up and a first level drive
// them: the SDK record holds every SDK call, in order.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "analytics_fixture.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/crash_reporting_wrapper.h"
#include "framework/analytics/lumo_framework_data.h"
#include "framework/remote_config_keys.h"
#include "sdk/record.h"
#include "sdk/script.h"

namespace analyticstest {
namespace {

using namespace Lumoworks::Framework;
using namespace Lumoworks::Framework::Analytics;
using nlohmann::json;

// Runs a whole session against scripted SDKs and then reads the record, so a lost, extra or
// reordered SDK call shows up as a difference. Both tests share RunSession: one compares the calls
// with a fixed list, the other compares two sessions with each other.
class ScriptedSessionTest : public AnalyticsTest {
  protected:
    // "sdk.call" per record line; a run of the same call as "sdk.call xN".
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        int repeat = 0;
        for (const auto& line : sdk::Record::Lines()) {
            const std::string call =
                line["sdk"].get<std::string>() + "." + line["call"].get<std::string>();
            // rfind(call, 0) looks only at position 0, so this is a prefix test: an entry already
            // written as "productAnalytics.LogEvent x2" still matches the next LogEvent.
            // "remoteConfig.Activated" after "remoteConfig.Activate" stays a separate entry,
            // because the longer name is not a prefix of the shorter one.
            if (!calls.empty() && calls.back().rfind(call, 0) == 0) {
                // repeat counts the calls after the first: the second call makes it 1 and gives
                // "x2", the third gives "x3". A different call sets it back to 0.
                calls.back() = call + " x" + std::to_string(++repeat + 1);
                continue;
            }
            repeat = 0;
            calls.push_back(call);
        }
        return calls;
    }

    // The callbacks given to remote->Init hold the local progression lambda by reference and run
    // later, inside RunFor. The scripted delays therefore have to end before this method returns:
    // a longer dependency or fetch delay needs a longer run as well.
    void RunSession() {
        // The delays fix the order of the answers. The dependency answer at 0.5 s starts both the
        // social SDK, ready at about 0.7 s, and the fetch, done at about 1.0 s. The completion
        // callback then asks for the advertising id, which comes at about 1.1 s, and the push
        // token, at about 1.3 s. Changing one delay can swap entries in the expected list.
        sdk::Script::Set({{"seed", 3},
                          {"social", {{"initDelay", 0.2}}},
                          {"productAnalytics", {{"dependencyDelay", 0.5}}},
                          {"remoteConfig", {{"fetchDelay", 0.5}}},
                          {"advertisingId", {{"delay", 0.1}}},
                          {"pushMessaging", {{"tokenDelay", 0.3}}}});
        RegisterSettingsAsset({{"AttributionKeys", {{"AppToken", {{"android", "app-token"}}}}},
                               {"isNotificationEnabled", true}});
        ServeRemoteValues({{"ABTestKey", "variantB"}, {"isAdsEnabled", false}});
        settings->AttributionKeys.ReachLevelEvents = {{1, {"", "reach1"}}};
        settings->attributionWatch.interstitialWatchEventId.android = "watch-interstitial";

        auto progression = [this](ProgressionStatus status, const char* step) {
            ProgressionData data;
            data.progressionStatus = status;
            data.progression01 = step;
            analytics->TrackProgression(data);
        };
        analytics->InitMMP();
        // The first callback runs once the dependency check has answered and before the defaults
        // are set, the second after the fetched values have been read. So analytics is initialised
        // before either progression event is sent.
        remote->Init(
            true,
            [&] {
                analytics->Init(true);
                progression(ProgressionStatus::Start, "remotefetch");
            },
            [&] {
                progression(ProgressionStatus::Complete, "remotefetch");
                const std::string ab = remote->GetABKeyValue();
                if (LumoFrameworkData::IsNewUser() && !ab.empty()) analytics->SetABDetails(ab);
                LumoFrameworkData::Save();
                CrashReportingWrapper::InitKeys(true);
                CrashReportingWrapper::SetCustomKey("LumoFrameworkVersion", "2.4.16");
                AttributionWrapper::SetDeviceTokenAsync().Forget();
            });
        RunFor(2);

        analytics->OnGameStarted(1, "lvl1", "");
        RunFor(1);
        analytics->OnInterstitialShown("levelcomplete_interstitial", false);
        // Reports the revenue from a second thread. The join ends that call before OnGamePlayed
        // starts, which gives attribution.TrackAdRevenue a fixed place ahead of the level's last
        // events.
        std::thread mediation([this] {
            analytics->OnImpressionTrackedEvent(
                R"({"publisher_revenue": 0.01, "currency": "USD"})");
        });
        mediation.join();
        analytics->OnGamePlayed(1, "lvl1", true, "");
        RunFor(5);
    }
};

TEST_F(ScriptedSessionTest, TheRecordShowsEverySdkCallInOrder) {
    RunSession();
    // One GetValue is expected per known key, so the list follows the key table when it grows.
    const int keyed = static_cast<int>(RemoteConfigKeys().size());
    const std::vector<std::string> expected = {
        // InitMMP, then remote configuration starts.
        "attribution.Start",
        "productAnalytics.CheckDependencies",
        "productAnalytics.DependenciesChecked",
        // The dependency check's answer, on the main thread.
        "productAnalytics.SetUserProperty",  // custom_first_open_time
        "social.Init",
        "progressionAnalytics.Initialize",
        "crashReporting.SetCollectionEnabled",
        "productAnalytics.LogEvent x2",  // NewInstall, progression Start "remotefetch"
        "progressionAnalytics.SendProgressionEvent",
        "productAnalytics.SetUserProperty x2",  // the device id, custom_first_open_version
        "productAnalytics.LogEvent",            // custom_first_open
        "remoteConfig.SetDefaults",
        "remoteConfig.Fetch",
        "social.InitComplete",
        "social.ActivateApp",
        "remoteConfig.FetchComplete",
        "remoteConfig.Activate",
        "remoteConfig.Activated",
        "remoteConfig.GetValue x" + std::to_string(keyed),
        // Completion: progression Complete, the A/B value and its event, crash keys.
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "progressionAnalytics.SendProgressionEvent",
        "remoteConfig.GetValue",
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "advertisingId.Request",
        "crashReporting.SetCustomKey",
        "pushMessaging.AddTokenListener",
        "advertisingId.Answer",
        "crashReporting.SetUserId",
        "pushMessaging.TokenReceived",
        "attribution.SetPushToken",
        // The first level: crash keys, the reach-level event, its progression.
        "crashReporting.SetCustomKey x2",
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "attribution.TrackEvent",
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "progressionAnalytics.SendProgressionEvent",
        // An interstitial from a unit other than the plain ones, its revenue, the level's end.
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "attribution.TrackEvent",
        "attribution.TrackAdRevenue",
        "social.LogAppEvent",
        "productAnalytics.LogEvent",
        "progressionAnalytics.SendProgressionEvent",
    };
    EXPECT_EQ(Calls(), expected);

    // The same lines are in the data folder's record, and no secret is among them.
    std::ifstream file(
        engine::files::Join(engine::Application::persistentDataPath(), sdk::Record::kFileName));
    std::vector<json> written;
    for (std::string line; std::getline(file, line);) {
        EXPECT_EQ(line.find("app-token"), std::string::npos);
        written.push_back(json::parse(line));
    }
    // Compared as parsed JSON: spacing and key order in the file don't matter, the number and
    // order of lines do.
    EXPECT_EQ(written, sdk::Record::Lines());

    const auto events = Lines("productAnalytics", "LogEvent");
    std::vector<std::string> names;
    for (const auto& e : events)
        names.push_back(e["name"]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"NewInstall", "progression", "custom_first_open",
                                        "progression", "variantB", "ReachLevel", "progression",
                                        "interstitial_shown", "progression"}));
    EXPECT_EQ(Lines("attribution", "TrackEvent")[0]["event"], "reach1");
    EXPECT_EQ(Lines("attribution", "TrackEvent")[1]["event"], "watch-interstitial");
    EXPECT_FALSE(settings->isAdsEnabled);
}

TEST_F(ScriptedSessionTest, TheSameScriptGivesTheSameRecord) {
    RunSession();
    // A copy, because the second session fills the record again and the lines are edited below.
    auto first = sdk::Record::Lines();
    // The second session needs the same start as the first: a reset world, no stored preferences
    // and newly made services.
    engine::World::Reset();
    engine::PlayerPrefs::DeleteAll();
    MakeServices();
    RunSession();
    auto second = sdk::Record::Lines();
    // Has to stop the test on a mismatch, since the loop indexes both vectors by the first one's
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        first[i].erase("time");
        second[i].erase("time");
        // Lines without a name give an empty text here and so are compared like the rest.
        if (first[i].value("name", "") == "custom_first_open_time")
            continue;  // the wall-clock first-open time
        EXPECT_EQ(first[i], second[i]) << i;
    }
}

}  // namespace
}  // namespace analyticstest
