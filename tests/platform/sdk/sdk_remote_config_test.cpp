// The remote-configuration stand-in: defaults, fetches from the values file or the cache,
// activation, and typed readings with their sources.

#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk_clock.h"
#include "support/world_fixture.h"

namespace {

using engine::World;
using sdk::RemoteConfig;
using sdk::RemoteConfigValue;
using sdk::ValueSource;

class SdkRemoteConfigTest : public testsupport::WorldTest {
  protected:
    std::string WriteValues(const std::string& text) {
        const std::string path = engine::files::Join(dataDir(), "remote.json");
        EXPECT_TRUE(engine::files::WriteAtomic(path, text));
        return path;
    }
    // Runs frames until the answer has come; the answer itself.
    template <class Start>
    static std::optional<bool> Answer(Start start) {
        std::optional<bool> answer;
        start([&](bool result) { answer = result; });
        for (int i = 0; i < 200 && !answer; ++i) {
            World::Step();
            sdk::Scheduler::DrainBackground();
        }
        return answer;
    }
    static std::optional<bool> Fetch(double expiry = 0) {
        return Answer([expiry](auto done) { RemoteConfig::Get().Fetch(expiry, done); });
    }
    static std::optional<bool> Activate() {
        return Answer([](auto done) { RemoteConfig::Get().Activate(done); });
    }
};

TEST_F(SdkRemoteConfigTest, FetchedValuesTakeOverFromDefaultsOnlyOnceActivated) {
    RemoteConfig::SetValuesFile(WriteValues(
        R"({"isAdsEnabled": false, "QualityUpdateInterval": 120, "latestAppVersion": "1.2.0",
            "ReachLevelEvents": {"reachLevelEventData": []}})"));
    auto& remote = RemoteConfig::Get();
    remote.SetDefaults({{"isAdsEnabled", true}, {"activeGameSetup", "default"}});
    EXPECT_EQ(remote.GetValue("isAdsEnabled").StringValue(), "true");
    EXPECT_EQ(remote.GetValue("isAdsEnabled").Source(), ValueSource::Default);
    EXPECT_EQ(remote.GetValue("missing").Source(), ValueSource::None);

    EXPECT_EQ(Fetch(), true);
    EXPECT_EQ(remote.GetValue("isAdsEnabled").Source(), ValueSource::Default) << "not active yet";
    EXPECT_EQ(Activate(), true);
    EXPECT_EQ(remote.GetValue("isAdsEnabled").BooleanValue(), false);
    EXPECT_EQ(remote.GetValue("isAdsEnabled").Source(), ValueSource::Remote);
    EXPECT_EQ(remote.GetValue("QualityUpdateInterval").LongValue(), 120);
    EXPECT_EQ(remote.GetValue("latestAppVersion").StringValue(), "1.2.0");
    EXPECT_EQ(remote.GetValue("ReachLevelEvents").StringValue(), R"({"reachLevelEventData":[]})");
    EXPECT_EQ(remote.GetValue("activeGameSetup").Source(), ValueSource::Default);
    EXPECT_EQ(Activate(), false) << "nothing new to activate";

    const auto calls = sdk::Record::Calls("remoteConfig");
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(calls[4], "Fetch");
    EXPECT_EQ(calls[5], "FetchComplete");
    const auto lines = sdk::Record::Lines();
    EXPECT_EQ(lines[5]["values"], 4);
    EXPECT_EQ(lines[5]["fromCache"], false);
}

TEST_F(SdkRemoteConfigTest, AFreshCacheAnswersWithoutReadingTheFileAgain) {
    const std::string path = WriteValues(R"({"interstitialFrequency": 30})");
    RemoteConfig::SetValuesFile(path);
    ASSERT_EQ(Fetch(60), true);
    WriteValues(R"({"interstitialFrequency": 45})");
    ptest::RunFor(10);
    ASSERT_EQ(Fetch(60), true);
    EXPECT_EQ(sdk::Record::Lines().back()["fromCache"], true);
    Activate();
    EXPECT_EQ(RemoteConfig::Get().GetValue("interstitialFrequency").DoubleValue(), 30.0);
    ptest::RunFor(60);
    ASSERT_EQ(Fetch(60), true);
    EXPECT_EQ(sdk::Record::Lines().back()["fromCache"], false);
    Activate();
    EXPECT_EQ(RemoteConfig::Get().GetValue("interstitialFrequency").DoubleValue(), 45.0);
}

TEST_F(SdkRemoteConfigTest, FetchFailuresKeepTheValuesThatWereThere) {
    engine::LogCapture log;
    EXPECT_EQ(Fetch(), true) << "no file: nothing remote, but a successful fetch";
    EXPECT_EQ(sdk::Record::Lines().back()["values"], 0);
    EXPECT_EQ(Activate(), true);

    RemoteConfig::SetValuesFile(engine::files::Join(dataDir(), "absent.json"));
    EXPECT_EQ(Fetch(), false);
    EXPECT_TRUE(log.Contains("cannot be read"));
    RemoteConfig::SetValuesFile(WriteValues("[1, 2]"));
    EXPECT_EQ(Fetch(), false);
    EXPECT_TRUE(log.Contains("is not a JSON object"));

    RemoteConfig::SetValuesFile(WriteValues(R"({"isAdsEnabled": false})"));
    sdk::Script::Set({{"remoteConfig", {{"fetchFails", true}}}});
    EXPECT_EQ(Fetch(), false);
    EXPECT_EQ(Activate(), false);
    EXPECT_EQ(RemoteConfig::Get().GetValue("isAdsEnabled").Source(), ValueSource::None);
}

TEST_F(SdkRemoteConfigTest, TheFetchTakesTheScriptedTime) {
    sdk::Script::Set({{"remoteConfig", {{"fetchDelay", 2.0}}}});
    std::optional<bool> answer;
    RemoteConfig::Get().Fetch(0, [&](bool ok) { answer = ok; });
    ptest::RunFor(1.9f);
    sdk::Scheduler::DrainBackground();
    EXPECT_FALSE(answer);
    World::Step(0.2f);
    sdk::Scheduler::DrainBackground();
    EXPECT_EQ(answer, true);
}

struct Reading {
    const char* text;
    std::optional<bool> flag;
    std::optional<int64_t> whole;
    std::optional<double> number;
};

TEST_F(SdkRemoteConfigTest, TypedReadingsAcceptOnlyWhatTheyCanRead) {
    const Reading readings[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"ON", true, std::nullopt, std::nullopt},
        {"0", false, 0, 0.0},
        {"", false, std::nullopt, std::nullopt},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {" 42 ", std::nullopt, 42, 42.0},
        {"+7", std::nullopt, 7, 7.0},
        {"-3", std::nullopt, -3, -3.0},
        {"1.5", std::nullopt, std::nullopt, 1.5},
        {"1,5", std::nullopt, std::nullopt, std::nullopt},
        {"2e3", std::nullopt, std::nullopt, 2000.0},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.text);
        const RemoteConfigValue value(r.text, ValueSource::Remote);
        EXPECT_EQ(value.BooleanValue(), r.flag);
        EXPECT_EQ(value.LongValue(), r.whole);
        EXPECT_EQ(value.DoubleValue(), r.number);
    }
}

TEST_F(SdkRemoteConfigTest, AWorldResetForgetsFileValuesAndCache) {
    RemoteConfig::SetValuesFile(WriteValues(R"({"a": 1})"));
    RemoteConfig::Get().SetDefaults({{"b", 2}});
    Fetch(1000);
    Activate();
    World::Reset();
    EXPECT_EQ(RemoteConfig::Get().GetValue("a").Source(), ValueSource::None);
    EXPECT_EQ(RemoteConfig::Get().GetValue("b").Source(), ValueSource::None);
    EXPECT_EQ(Fetch(1000), true);
    EXPECT_EQ(sdk::Record::Lines().back()["fromCache"], false);
    EXPECT_EQ(sdk::Record::Lines().back()["values"], 0);
}

}  // namespace
