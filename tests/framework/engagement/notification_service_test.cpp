// Which notification texts a pause picks, for when, and what reaches the local notifications.

#include "framework/engagement/notification_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engagement_fixture.h"
#include "engine/core/random.h"
#include "sdk/local_notifications.h"
#include "sdk/record.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Lumoworks::Framework::NotificationService;
using Lumoworks::Framework::NotificationText;

constexpr const char* kTag = NotificationService::kTag;

// Each test gets its own settings object and a fresh world. The service is judged by what reaches
// the scheduled list and by its log lines.
class NotificationServiceTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        settings = std::make_shared<LumoFrameworkSettings>();
        settings->isNotificationEnabled = true;
    }

    void UseTexts(int count) {
        // Title and description share a number, so a test can tell whether a scheduled pair
        // belongs together.
        settings->NotificationTexts.clear();
        for (int i = 0; i < count; ++i)
            settings->NotificationTexts.push_back(
                {"Title " + std::to_string(i), "Description " + std::to_string(i)});
    }

    static const std::vector<sdk::LocalNotification>& Scheduled() {
        return sdk::LocalNotifications::Get().scheduled();
    }

    std::shared_ptr<LumoFrameworkSettings> settings;
};

TEST_F(NotificationServiceTest, APausePicksThreeDifferentTextsForOneThreeAndFiveDays) {
    UseTexts(5);
    NotificationService service(settings);
    // The service reads the clock itself, so its moment is only known to lie between these two
    // readings. Each fire date is therefore checked against a range.
    const DateTime before = DateTime::UtcNow();
    service.OnApplicationPause(true);
    const DateTime after = DateTime::UtcNow();

    ASSERT_EQ(Scheduled().size(), 3u);
    std::set<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        const auto& n = Scheduled()[i];
        titles.insert(n.title);
        // Cutting the six characters of "Title " leaves the number, which must match the one in
        // the body.
        EXPECT_EQ(n.body, "Description " + n.title.substr(6));
        // One day is 86400 seconds and each step adds two more: 86400, 259200 and 432000 seconds,
        // or one, three and five days.
        const TimeSpan delay = TimeSpan::FromSeconds(86400 + i * 172800);
        EXPECT_GE(n.fireDate, before + delay) << i;
        EXPECT_LE(n.fireDate, after + delay) << i;
    }
    EXPECT_EQ(titles.size(), 3u) << "no text twice in one pause";
    EXPECT_EQ(settings->NotificationTexts.size(), 5u) << "the settings keep their list";

    // A single digit is enough for the index, since five texts give 0 to 4.
    const std::regex line(
        "Scheduled a notification at \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d date using the "
        "notification setting (\\d)");
    const auto messages = Messages(kTag);
    ASSERT_EQ(messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(messages[i], match, line)) << messages[i];
        // Every pick leaves the working list, so the three indices must be below 5, 4 and 3.
        EXPECT_LT(std::stoi(match[1]), 5 - i) << "an index into the shrinking working list";
    }
}

TEST_F(NotificationServiceTest, ThePicksComeFromTheGamesGlobalGenerator) {
    UseTexts(4);
    // The loop repeats the draws that the service is expected to make, and the same seed then
    // replays them for the service. One extra draw, or another order of draws, would change the
    // picks.
    engine::Random::InitState(77);
    std::vector<std::string> expected;
    std::vector<std::string> pool = {"Title 0", "Title 1", "Title 2", "Title 3"};
    for (int i = 0; i < 3; ++i) {
        // The upper bound is exclusive, which keeps the index inside the pool.
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        expected.push_back(pool[index]);
        // Removing a title shifts the later ones down, so the same index can name another text
        // next time: drawing 1 twice gives "Title 1" and then "Title 2".
        pool.erase(pool.begin() + index);
    }
    engine::Random::InitState(77);
    NotificationService(settings).OnApplicationPause(true);
    std::vector<std::string> picked;
    for (const auto& n : Scheduled())
        picked.push_back(n.title);
    EXPECT_EQ(picked, expected);
}

TEST_F(NotificationServiceTest, FewTextsOffOrAResumePickOnlyWhatThereIs) {
    struct Case {
        const char* name;
        int texts;
        bool enabled;
        bool pause;
        size_t picks;
    };
    for (const Case& c : std::vector<Case>{{"two texts", 2, true, true, 2},
                                           {"no texts", 0, true, true, 0},
                                           {"notifications off", 3, false, true, 0},
                                           {"resume", 3, true, false, 0}}) {
        // Each case starts with a fresh world and an empty log, so picks from the case before are
        // not counted again. The settings object is shared, which is why both of its values are
        // set every time.
        engine::World::Reset();
        lines.clear();
        UseTexts(c.texts);
        settings->isNotificationEnabled = c.enabled;
        NotificationService(settings).OnApplicationPause(c.pause);
        EXPECT_EQ(Messages(kTag).size(), c.picks) << c.name;
        EXPECT_EQ(Scheduled().size(), c.picks) << c.name;
    }
}

TEST_F(NotificationServiceTest, TheOtherCallsGoToTheLocalNotifications) {
    NotificationService service(settings);
    service.Initialize();
    EXPECT_TRUE(sdk::Record::Lines().empty()) << "nothing to prepare";
    service.RegisterNotificationConsent();
    const DateTime date(2031, 1, 2, 3, 4, 5);
    service.ScheduleNotification("Hello", "World", date);
    // The form without a title schedules an empty one and does not put the text in its place.
    service.ScheduleNotification("Body only", date);
    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[1].title, "");
    EXPECT_EQ(Scheduled()[1].body, "Body only");
    service.ClearAllNotifications();
    EXPECT_TRUE(Scheduled().empty());
    // Permission is asked for only by the explicit consent call. Initialize adds nothing to this
    // list.
    EXPECT_EQ(sdk::Record::Calls("localNotifications"),
              (std::vector<std::string>{"RequestPermission", "Schedule", "Schedule", "CancelAll"}));
}

TEST_F(NotificationServiceTest, WithoutSettingsAPauseDoesNothing) {
    // Null settings are accepted. Exactly one message is expected for the constructor and the
    // pause together, so the error is not repeated.
    NotificationService service(nullptr);
    service.OnApplicationPause(true);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(Messages(kTag), std::vector<std::string>{
                                  "No framework settings were given; notifications stay off."});
}

}  // namespace
