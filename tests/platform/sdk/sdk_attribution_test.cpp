// The attribution SDK stand-in: start with the app token (never recorded), event tokens, ad
// revenue from impression payloads, the device id and the push token.

#include "sdk/attribution.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkAttributionTest : public testsupport::WorldTest {
  protected:
    // Reads the record as written to disk, so the search for tokens covers the file itself and not
    // just the lines held in memory.
    static std::string RecordFile() {
        std::ifstream file(
            engine::files::Join(engine::Application::persistentDataPath(), sdk::Record::kFileName));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Start(const std::string& token) {
        sdk::AttributionConfig config;
        config.appToken = token;
        config.environment = sdk::AttributionEnvironment::Production;
        // Suppress takes effect only together with this permission; without it the level is
        // recorded as "Error", as the fallback test shows.
        config.allowSuppressLogLevel = true;
        config.logLevel = sdk::AttributionLogLevel::Suppress;
        config.preinstallTracking = true;
        sdk::Attribution::Get().Start(config);
    }
};

TEST_F(SdkAttributionTest, StartsWithTheAppTokenWithoutEverRecordingIt) {
    auto& attribution = sdk::Attribution::Get();
    EXPECT_EQ(attribution.GetDeviceId(), "");
    attribution.TrackEvent("early");
    Start("app-token-secret");
    attribution.TrackEvent("level_5");
    attribution.SetPushToken("push-token-secret");

    const auto lines = sdk::Record::Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["dropped"], "not started");
    // The marker tells that a token was given without giving its value; the push token is treated
    // alike.
    EXPECT_EQ(lines[1]["appToken"], "<set>");
    EXPECT_EQ(lines[1]["environment"], "Production");
    EXPECT_EQ(lines[1]["logLevel"], "Suppress");
    EXPECT_EQ(lines[1]["preinstallTracking"], true);
    EXPECT_EQ(lines[2]["event"], "level_5");
    // The key is present only on refused calls, so its absence is what shows that the event was
    // accepted.
    EXPECT_FALSE(lines[2].contains("dropped"));
    EXPECT_EQ(lines[3]["pushToken"], "<set>");
    const std::string file = RecordFile();
    EXPECT_EQ(file.find("app-token-secret"), std::string::npos);
    EXPECT_EQ(file.find("push-token-secret"), std::string::npos);
    // The id exists only once the SDK has started; with none scripted it has 32 characters.
    EXPECT_EQ(attribution.GetDeviceId().size(), 32u);
}

TEST_F(SdkAttributionTest, WithoutATokenOrPermissionTheStartFallsBack) {
    engine::LogCapture log;
    // An empty token leaves the SDK stopped: the attempt is recorded and logged, and the device id
    // stays empty. It does not block the proper start further down.
    Start("");
    EXPECT_EQ(sdk::Record::Lines().back()["started"], false);
    EXPECT_TRUE(log.Contains("no app token"));
    EXPECT_EQ(sdk::Attribution::Get().GetDeviceId(), "");

    sdk::Script::Set({{"attribution", {{"deviceId", "device-7"}}}});
    sdk::AttributionConfig config;
    config.appToken = "t";
    // The permission flag is left at its default here, unlike in Start().
    config.logLevel = sdk::AttributionLogLevel::Suppress;
    sdk::Attribution::Get().Start(config);
    EXPECT_EQ(sdk::Record::Lines().back()["logLevel"], "Error") << "suppress needs permission";
    EXPECT_EQ(sdk::Attribution::Get().GetDeviceId(), "device-7");
    World::Reset();
    EXPECT_EQ(sdk::Attribution::Get().GetDeviceId(), "") << "a reset stops the SDK";
}

TEST_F(SdkAttributionTest, AdRevenueIsReadFromTheImpressionPayloadOnAnyThread) {
    Start("token");
    engine::LogCapture log;
    std::thread background([] {
        // The revenue is accepted as a text here and as a plain number in the next call; both end
        // up as numbers in the record.
        sdk::Attribution::Get().TrackAdRevenue(
            sdk::Attribution::kAdRevenueSourceMediation,
            R"({"publisher_revenue": "0.0125", "currency": "USD", "network_name": "NetA",
                "adunit_format": "REWARDED"})");
        sdk::Attribution::Get().TrackAdRevenue("mediation", R"({"publisher_revenue": 0.5})");
        sdk::Attribution::Get().TrackAdRevenue("mediation", "not json");
    });
    // The join has to come before the lines are read, or some might still be missing. No frame is
    // run, so the calls must record directly from the background thread.
    background.join();
    const auto lines = sdk::Record::Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["source"], "mediation");
    EXPECT_DOUBLE_EQ(lines[1]["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(lines[1]["currency"], "USD");
    EXPECT_EQ(lines[1]["network"], "NetA");
    EXPECT_EQ(lines[1]["format"], "REWARDED");
    EXPECT_DOUBLE_EQ(lines[2]["revenue"].get<double>(), 0.5);
    // A field missing from the payload is recorded as empty text and does not cause the revenue to
    // be dropped.
    EXPECT_EQ(lines[2]["currency"], "");
    // A payload that cannot be parsed still leaves a line, with the reason in place of the
    // revenue.
    EXPECT_EQ(lines[3]["dropped"], "unreadable payload");
    EXPECT_TRUE(log.Contains("unreadable payload"));
}

}  // namespace
