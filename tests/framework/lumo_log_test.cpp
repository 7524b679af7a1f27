/*
 * Checks LumoLog's two outputs: the engine log, which is filtered by the current level, and the
 * OnLog event, which is raised whatever the level. A table runs the three log calls at the three
 * levels, with a fresh subscription and a fresh capture for each row. The level is static, so the
 * fixture sets it back to ERROR, the value the first test expects to find.
 */
#include "framework/lumo_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Lumoworks::Framework {
namespace {

class LumoLogTest : public ::testing::Test {
  protected:
    void TearDown() override { LumoLog::SetLogLevel(LumoLogLevel::ERROR); }
};

TEST_F(LumoLogTest, StartsAtErrorLevel) {
    EXPECT_EQ(LumoLog::logLevel, LumoLogLevel::ERROR);
    EXPECT_EQ(static_cast<int>(LumoLogLevel::ERROR), 0);
    EXPECT_EQ(static_cast<int>(LumoLogLevel::WARNING), 1);
    EXPECT_EQ(static_cast<int>(LumoLogLevel::DEBUG), 2);
}

// A call is printed when its own level is not above the current one. LogW counts as 1, so it is
// dropped at ERROR (0) and printed at WARNING (1) and DEBUG (2).
TEST_F(LumoLogTest, PrintsEachCallAtItsLevelsAndRaisesOnLogAlways) {
    using Call = void (*)(const std::string&, const std::string&);
    struct Case {
        LumoLogLevel level;
        Call call;
        const char* name;
        bool printed;
        engine::LogLevel engineLevel;
    };
    const Case cases[] = {
        {LumoLogLevel::ERROR, &LumoLog::Log, "Log", false, engine::LogLevel::Debug},
        {LumoLogLevel::ERROR, &LumoLog::LogW, "LogW", false, engine::LogLevel::Warning},
        {LumoLogLevel::ERROR, &LumoLog::LogE, "LogE", true, engine::LogLevel::Error},
        {LumoLogLevel::WARNING, &LumoLog::Log, "Log", false, engine::LogLevel::Debug},
        {LumoLogLevel::WARNING, &LumoLog::LogW, "LogW", true, engine::LogLevel::Warning},
        {LumoLogLevel::WARNING, &LumoLog::LogE, "LogE", true, engine::LogLevel::Error},
        {LumoLogLevel::DEBUG, &LumoLog::Log, "Log", true, engine::LogLevel::Debug},
        {LumoLogLevel::DEBUG, &LumoLog::LogW, "LogW", true, engine::LogLevel::Warning},
        {LumoLogLevel::DEBUG, &LumoLog::LogE, "LogE", true, engine::LogLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at level " +
                     std::to_string(static_cast<int>(c.level)));
        LumoLog::SetLogLevel(c.level);
        std::vector<std::pair<std::string, std::string>> raised;
        auto token = LumoLog::OnLog.Subscribe(
            [&](std::string tag, std::string message) { raised.emplace_back(tag, message); });
        engine::LogCapture capture;

        c.call("TestTag", "hello there");

        // Unsubscribed before the first ASSERT, which returns from the test on failure; the static
        // event would otherwise keep a lambda that refers to the dead local list.
        LumoLog::OnLog.Unsubscribe(token);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].first, "TestTag");
        EXPECT_EQ(raised[0].second, "hello there");
        auto entries = capture.Entries();
        if (c.printed) {
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].level, c.engineLevel);
            // Searched for rather than compared whole, because the line begins with the current
            // time.
            EXPECT_NE(entries[0].message.find(" - LumoFramework/TestTag: hello there"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(entries.empty());
        }
    }
}

TEST_F(LumoLogTest, FormatPutsLocalTimeFrameworkTagAndMessage) {
    std::string line = LumoLog::Format("LumoRemoteConfig", "Completed by Timeout!");
    // Only the shape of the time is matched, digit by digit, since its value changes with each
    // run; regex_match also requires that nothing comes before or after.
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} - LumoFramework/LumoRemoteConfig: )"
                         R"(Completed by Timeout!)")))
        << line;
}

}  // namespace
}  // namespace Lumoworks::Framework
