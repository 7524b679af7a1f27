// The progression-analytics stand-in: keys only as given or missing, initialisation, progression
// events and the submission switch.

#include "sdk/progression_analytics.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkProgressionAnalyticsTest : public testsupport::WorldTest {};

TEST_F(SdkProgressionAnalyticsTest, EventsGoOutOnlyWhenInitialisedAndSubmissionIsOn) {
    auto& analytics = sdk::ProgressionAnalytics::Get();
    analytics.SendProgressionEvent(sdk::ProgressionEventStatus::Start, "level_1");
    analytics.settings().platforms.push_back(
        {engine::RuntimePlatform::Android, "game-key-secret", ""});
    analytics.Initialize();
    analytics.SendProgressionEvent(sdk::ProgressionEventStatus::Complete, "level_1_a");
    analytics.SetEventSubmission(false);
    analytics.SendProgressionEvent(sdk::ProgressionEventStatus::Fail, "level_2");

    const auto lines = sdk::Record::Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["dropped"], "not initialised");
    EXPECT_EQ(lines[1]["platform"], engine::ToString(engine::RuntimePlatform::Android));
    EXPECT_EQ(lines[1]["gameKey"], "<set>");
    EXPECT_EQ(lines[1]["secretKey"], "<missing>");
    EXPECT_EQ(lines[1].dump().find("game-key-secret"), std::string::npos);
    EXPECT_EQ(lines[2]["status"], "Complete");
    EXPECT_EQ(lines[2]["progression01"], "level_1_a");
    EXPECT_EQ(lines[2]["progression02"], "");
    EXPECT_FALSE(lines[2].contains("dropped"));
    EXPECT_EQ(lines[4]["dropped"], "submission off");

    World::Reset();
    EXPECT_FALSE(sdk::ProgressionAnalytics::Get().IsInitialized());
    EXPECT_TRUE(sdk::ProgressionAnalytics::Get().settings().platforms.empty());
}

TEST_F(SdkProgressionAnalyticsTest, AScriptedFailureLeavesItUninitialised) {
    sdk::Script::Set({{"progressionAnalytics", {{"initFails", true}}}});
    sdk::ProgressionAnalytics::Get().Initialize();
    EXPECT_FALSE(sdk::ProgressionAnalytics::Get().IsInitialized());
    EXPECT_EQ(sdk::Record::Lines().back()["gameKey"], "<missing>");
}

}  // namespace
