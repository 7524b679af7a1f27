// The local notifications stand-in: the permission answer, what was scheduled, cancelling.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/datetime.h"
#include "sdk/local_notifications.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;
using sdk::LocalNotifications;

class SdkLocalNotificationsTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        World::RunUntil([end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }
};

TEST_F(SdkLocalNotificationsTest, ThePermissionAnswerComesLaterOnTheMainThreadAsScripted) {
    struct Case {
        nlohmann::json script;
        bool granted;
    };
    // An empty script grants, "denied" refuses, and an unknown word such as "maybe" falls back to
    // granting.
    for (const Case& c : std::vector<Case>{{nlohmann::json::object(), true},
                                           {{{"permission", "denied"}}, false},
                                           {{{"permission", "maybe"}}, true}}) {
        // Without the reset, the permission granted in the first case would still be held when the
        // next one expects none before its answer.
        World::Reset();
        sdk::Script::Set({{"localNotifications", c.script}});
        // The optional keeps "no answer yet" apart from "answered no". An empty one does not equal
        // false, so the denied case passes only if the callback really ran.
        std::optional<bool> answer;
        LocalNotifications::Get().RequestPermission([&](bool granted) { answer = granted; });
        // The unscripted delay lies between the two checks: nothing at 0.4 s, an answer by 0.6 s.
        RunSeconds(0.4);
        EXPECT_FALSE(answer) << c.script;
        EXPECT_FALSE(LocalNotifications::Get().permission()) << c.script;
        RunSeconds(0.2);
        EXPECT_EQ(answer, c.granted) << c.script;
        EXPECT_EQ(LocalNotifications::Get().permission(), c.granted) << c.script;
    }
}

TEST_F(SdkLocalNotificationsTest, ScheduledNotificationsAreKeptAndRecordedUntilCancelled) {
    const engine::DateTime date(2030, 5, 6, 7, 8, 9);
    // With no delay, a single world step is enough to deliver the permission answer between the
    // two Schedule calls.
    sdk::Script::Set({{"localNotifications", {{"permissionDelay", 0}}}});
    // Scheduling before permission is given is not refused. The notification is kept, and its line
    // records that it was not permitted at that moment.
    const int first = LocalNotifications::Get().Schedule("Come back", "Coins wait", date);
    // No callback is needed: the permission still takes effect, as the second Schedule line shows.
    LocalNotifications::Get().RequestPermission(nullptr);
    World::Step();
    const int second = LocalNotifications::Get().Schedule("", "Only a body", date);
    EXPECT_NE(first, second);

    const auto& scheduled = LocalNotifications::Get().scheduled();
    // Entries stay in the order of scheduling, including the one made without permission and the
    // one with an empty title.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].title, "Come back");
    EXPECT_EQ(scheduled[0].fireDate, date);
    EXPECT_EQ(scheduled[1].body, "Only a body");

    LocalNotifications::Get().CancelAll();
    EXPECT_TRUE(LocalNotifications::Get().scheduled().empty());

    std::vector<nlohmann::json> lines;
    for (const auto& line : sdk::Record::Lines())
        if (line["sdk"] == "localNotifications") lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "Schedule");
    EXPECT_EQ(lines[0]["fireDate"], "2030-05-06 07:08:09");
    EXPECT_EQ(lines[0]["permitted"], false);
    EXPECT_EQ(lines[1]["call"], "RequestPermission");
    EXPECT_EQ(lines[2]["call"], "PermissionAnswered");
    EXPECT_EQ(lines[3]["permitted"], true);
    EXPECT_EQ(lines[4]["call"], "CancelAll");
    // The count is the number of notifications dropped, so it has to be taken before the list is
    // emptied.
    EXPECT_EQ(lines[4]["count"], 2);
}

TEST_F(SdkLocalNotificationsTest, AWorldResetForgetsEverythingAndDropsAPendingAnswer) {
    bool answered = false;
    // The answer is still pending when the world is reset. The 1 s wait afterwards is longer than
    // the unscripted delay, so an answer that survived the reset would show up.
    LocalNotifications::Get().RequestPermission([&](bool) { answered = true; });
    LocalNotifications::Get().Schedule("t", "b", engine::DateTime::UtcNow());
    World::Reset();
    RunSeconds(1);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(LocalNotifications::Get().permission());
    EXPECT_TRUE(LocalNotifications::Get().scheduled().empty());
    EXPECT_EQ(LocalNotifications::Get().Schedule("t", "b", engine::DateTime::UtcNow()), 1)
        << "ids start again";
}

}  // namespace
