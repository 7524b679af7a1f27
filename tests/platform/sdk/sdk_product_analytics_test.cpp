// The product-analytics SDK stand-in: the dependency check, events, user properties, the
// collection switch and the instance id.

#include "sdk/product_analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkProductAnalyticsTest : public testsupport::WorldTest {};

struct CheckCase {
    nlohmann::json section;
    bool completed;
    sdk::DependencyStatus status;
    int warnings;
};

TEST_F(SdkProductAnalyticsTest, TheDependencyCheckAnswersAsScriptedOnTheBackgroundThread) {
    const CheckCase cases[] = {
        {nlohmann::json::object(), true, sdk::DependencyStatus::Available, 0},
        {{{"dependencyStatus", "Missing"}}, true, sdk::DependencyStatus::Missing, 0},
        {{{"dependencyStatus", "Broken"}}, true, sdk::DependencyStatus::Unavailable, 1},
        {{{"dependencyFaults", true}}, false, sdk::DependencyStatus::Unavailable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.dump());
        World::Reset();
        sdk::Script::Set({{"productAnalytics", c.section}});
        engine::LogCapture log;
        const auto mainThread = std::this_thread::get_id();
        std::atomic<int> answers{0};
        std::atomic<bool> offMain{false}, completed{false};
        std::atomic<sdk::DependencyStatus> status{sdk::DependencyStatus::Available};
        sdk::ProductAnalytics::Get().CheckDependencies([&](bool done, sdk::DependencyStatus s) {
            offMain = std::this_thread::get_id() != mainThread;
            completed = done;
            status = s;
            ++answers;
        });
        World::Step(0.2f);
        sdk::Scheduler::DrainBackground();
        EXPECT_EQ(answers, 0) << "before the 0.3 s default delay";
        World::Step(0.2f);
        sdk::Scheduler::DrainBackground();
        EXPECT_EQ(answers, 1);
        EXPECT_TRUE(offMain);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dependencyStatus"), c.warnings);
        const auto line = sdk::Record::Lines().back();
        EXPECT_EQ(line["call"], "DependenciesChecked");
        EXPECT_EQ(line["completed"], c.completed);
        EXPECT_EQ(line["status"], sdk::ToString(c.status));
    }
}

TEST_F(SdkProductAnalyticsTest,
       EventsAndPropertiesAreRecordedInOrderAndDroppedWhileCollectionIsOff) {
    auto& analytics = sdk::ProductAnalytics::Get();
    analytics.LogEvent("progression", {{"progressionStatus", "Start"}, {"level", "3"}});
    analytics.SetUserProperty("custom_first_open_time", "1700000000");
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("NewInstall");
    analytics.SetUserProperty("conversion_value", "3");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("custom_first_open");

    const auto lines = sdk::Record::Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["parameters"],
              (nlohmann::json{{"progressionStatus", "Start"}, {"level", "3"}}));
    EXPECT_EQ(lines[1]["value"], "1700000000");
    EXPECT_FALSE(lines[1].contains("dropped"));
    EXPECT_EQ(lines[3]["name"], "NewInstall");
    EXPECT_EQ(lines[3]["dropped"], true);
    EXPECT_EQ(lines[4]["dropped"], true);
    EXPECT_FALSE(lines[6].contains("dropped"));
    World::Reset();
    sdk::ProductAnalytics::Get().LogEvent("after reset");
    EXPECT_FALSE(sdk::Record::Lines().back().contains("dropped")) << "collection is on again";
}

TEST_F(SdkProductAnalyticsTest, TheInstanceIdIsScriptedOrRepeatsPerSeed) {
    auto fetch = [] {
        std::string id;
        sdk::ProductAnalytics::Get().GetInstanceId([&](const std::string& value) { id = value; });
        World::RunFrames(10);
        sdk::Scheduler::DrainBackground();
        return id;
    };
    const std::string first = fetch();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(fetch(), first);
    sdk::Script::Set({{"seed", 5}});
    EXPECT_NE(fetch(), first);
    sdk::Script::Set({{"productAnalytics", {{"instanceId", "instance-1"}}}});
    EXPECT_EQ(fetch(), "instance-1");
    EXPECT_EQ(sdk::Record::Lines().back()["instanceId"], "instance-1");
}

}  // namespace
