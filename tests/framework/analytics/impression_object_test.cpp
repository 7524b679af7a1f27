// The impression record read from the mediation SDK's impression JSON.

#include "framework/analytics/impression_object.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "analytics_fixture.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/mediation.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"

namespace analyticstest {
namespace {

using Impression = Lumoworks::Framework::Analytics::LumoAnalytics::ImpressionObject;

class ImpressionObjectTest : public AnalyticsTest {};

TEST_F(ImpressionObjectTest, AShownInterstitialsImpressionFillsEveryField) {
    sdk::Script::Set({{"mediation", {{"revenue", 0.25}, {"loadLatency", 0.1}}}});
    auto& mediation = sdk::Mediation::Get();
    // Guards the payloads because the listener may run on a background thread.
    std::mutex mutex;
    std::vector<std::string> payloads;
    mediation.AddImpressionListener([&](const std::string&, const std::string& json) {
        std::lock_guard<std::mutex> lock(mutex);
        payloads.push_back(json);
    });
    mediation.InitializeSdk(mediation.ManagerConfiguration());
    // Each step needs the one before it to finish: the start-up gets 0.6 s, and the load 0.2 s
    // against its scripted latency of 0.1 s.
    RunFor(0.6f);
    mediation.LoadPlugins({}, {"inter"}, {});
    mediation.RequestInterstitial("inter", "", "");
    RunFor(0.2f);
    mediation.ShowInterstitial("inter");
    RunFor(0.1f);
    // Background work is finished before the lock is taken; a listener still running would
    // otherwise wait for the mutex, and its payload would be missed.
    sdk::Scheduler::DrainBackground();

    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(payloads.size(), 1u);
    const auto impression = Impression::FromJson(payloads[0]);
    ASSERT_TRUE(impression);
    EXPECT_EQ(impression->adunit_id, "inter");
    EXPECT_EQ(impression->adunit_name, "inter");
    EXPECT_EQ(impression->adunit_format, "Fullscreen");
    EXPECT_EQ(impression->app_version, engine::Application::version());
    EXPECT_EQ(impression->id, "impression-1");
    EXPECT_EQ(impression->currency, "USD");
    // The scripted revenue is a number, but the record keeps it as text.
    EXPECT_EQ(impression->publisher_revenue, "0.25");
    EXPECT_EQ(impression->network_name, "LocalNetwork");
    EXPECT_EQ(impression->network_placement_id, "inter");
    EXPECT_EQ(impression->adgroup_id, "local");
    EXPECT_EQ(impression->adgroup_name, "Local");
    EXPECT_EQ(impression->adgroup_type, "network");
    EXPECT_EQ(impression->adgroup_priority, "1");
    EXPECT_EQ(impression->country, "US");
    EXPECT_EQ(impression->precision, "estimated");
}

TEST_F(ImpressionObjectTest, MissingNullAndNestedMembersReadAsEmptyText) {
    // A number is turned into text, so 2 reads as "2", while null, an object and an absent member
    // all read as empty. The unknown member "extra" is ignored and does not spoil the rest.
    const auto impression = Impression::FromJson(
        R"({"adunit_id": null, "country": {"code": "US"}, "adgroup_priority": 2, "extra": 1})");
    ASSERT_TRUE(impression);
    EXPECT_EQ(impression->adunit_id, "");
    EXPECT_EQ(impression->country, "");
    EXPECT_EQ(impression->adgroup_priority, "2");
    EXPECT_EQ(impression->currency, "");
}

TEST_F(ImpressionObjectTest, APayloadThatIsNoObjectGivesNothingAndAWarning) {
    // The array and the quoted text are valid JSON and are refused only for not being objects; the
    // others do not parse at all. A fresh capture for each payload ties the single warning to that
    // payload.
    for (const char* payload : {"", "not json", "[1, 2]", "\"text\"", "{\"id\": "}) {
        engine::LogCapture logs;
        EXPECT_FALSE(Impression::FromJson(payload)) << payload;
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "Impression data is not a JSON object"), 1)
            << payload;
    }
}

}  // namespace
}  // namespace analyticstest
