// The crash-reporting and advertising-id stand-ins: recorded calls, the collection switch, and
// the identifier's scripted answer.

#include "sdk/crash_reporting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "sdk/advertising_id.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "sdk_clock.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkCrashReportingTest : public testsupport::WorldTest {};

// Turning collection off before the reset makes the later SetUserId call the probe: had the switch
// survived, its line would be marked as dropped.
TEST_F(SdkCrashReportingTest, AWorldResetSwitchesCollectionBackOn) {
    sdk::CrashReporting::Get().SetCollectionEnabled(false);
    World::Reset();
    sdk::CrashReporting::Get().SetUserId("user");

    const auto lines = sdk::Record::Lines();
    // One line means the reset also emptied the record, because the SetCollectionEnabled call made
    // before it is no longer there.
    ASSERT_EQ(lines.size(), 1u);
    // With collection on, the mark is absent rather than false, so the test asks for the key
    // itself.
    EXPECT_FALSE(lines[0].contains("dropped"));
    EXPECT_EQ(lines[0]["userId"], "user");
}

TEST_F(SdkCrashReportingTest, CallsCarryTheirTextAndAreDroppedWhileCollectionIsOff) {
    auto& crashes = sdk::CrashReporting::Get();
    crashes.SetCustomKey("levelNumber", "4");
    crashes.LogException(std::runtime_error("boom"));
    crashes.SetCollectionEnabled(false);
    crashes.Log("while off");
    const auto lines = sdk::Record::Lines();
    // Index 2 is the SetCollectionEnabled call itself, and index 3 is the Log after it. A dropped
    // call still gets its line, only with the mark added.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["key"], "levelNumber");
    EXPECT_EQ(lines[0]["value"], "4");
    EXPECT_EQ(lines[1]["message"], "boom");
    EXPECT_EQ(lines[3]["dropped"], true);
}

TEST_F(SdkCrashReportingTest, TheAdvertisingIdAnswersOnTheMainThreadOrIsRefused) {
    sdk::Script::Set({{"advertisingId", {{"id", "ad-id"}, {"delay", 0.5}}}});
    std::string id;
    // The return value tells only whether the request was accepted. The identifier comes later
    // through the callback: nothing after 0.4 s, then the answer once the 0.2 s step passes the
    // scripted 0.5 s.
    EXPECT_TRUE(sdk::AdvertisingId::Get().Request(
        [&](const std::string& value, bool, const std::string&) { id = value; }));
    ptest::RunFor(0.4f);
    EXPECT_EQ(id, "");
    World::Step(0.2f);
    EXPECT_EQ(id, "ad-id");

    sdk::Script::Set({{"advertisingId", {{"supported", false}}}});
    bool answered = false;
    EXPECT_FALSE(sdk::AdvertisingId::Get().Request(
        [&](const std::string&, bool, const std::string&) { answered = true; }));
    // A refused request must stay silent afterwards too, so some frames run before the flag is
    // checked.
    World::RunFrames(60);
    EXPECT_FALSE(answered);
}

}  // namespace
