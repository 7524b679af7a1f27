// The push-messaging stand-in: the token reaches every listener on the background thread, and
// never the record.

#include "sdk/push_messaging.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk_clock.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkPushMessagingTest : public testsupport::WorldTest {
  protected:
    void Listen() {
        sdk::PushMessaging::Get().AddTokenListener([this](const std::string& token) {
            std::lock_guard<std::mutex> lock(mutex);
            tokens.push_back(token);
            offMain.push_back(std::this_thread::get_id() != mainThread);
        });
    }
    size_t Received() {
        sdk::Scheduler::DrainBackground();
        std::lock_guard<std::mutex> lock(mutex);
        return tokens.size();
    }

    std::mutex mutex;
    std::vector<std::string> tokens;
    std::vector<bool> offMain;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(SdkPushMessagingTest, TheTokenArrivesAfterTheDelayAndLateListenersGetItToo) {
    sdk::Script::Set({{"pushMessaging", {{"token", "push-secret"}, {"tokenDelay", 2.0}}}});
    Listen();
    Listen();
    ptest::RunFor(1.5f);
    EXPECT_EQ(Received(), 0u);
    ptest::RunFor(1.0f);
    EXPECT_EQ(Received(), 2u);
    Listen();
    EXPECT_EQ(Received(), 3u);
    EXPECT_EQ(tokens, (std::vector<std::string>(3, "push-secret")));
    EXPECT_EQ(offMain, (std::vector<bool>(3, true)));
    for (const auto& line : sdk::Record::Lines())
        EXPECT_EQ(line.dump().find("push-secret"), std::string::npos);
    EXPECT_EQ(sdk::Record::Calls("pushMessaging"),
              (std::vector<std::string>{"AddTokenListener", "AddTokenListener", "TokenReceived",
                                        "TokenReceived", "AddTokenListener", "TokenReceived"}));
}

TEST_F(SdkPushMessagingTest, ATokenThatNeverComesOrAResetLeavesListenersWaiting) {
    sdk::Script::Set({{"pushMessaging", {{"delivers", false}}}});
    Listen();
    ptest::RunFor(5);
    EXPECT_EQ(Received(), 0u);
    World::Reset();
    Listen();
    World::Step(0.5f);
    World::Reset();
    ptest::RunFor(2);
    EXPECT_EQ(Received(), 0u) << "the reset dropped the pending token";
}

}  // namespace
