// The social SDK stand-in: scripted initialisation, app activation and app events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "sdk/social.h"
#include "sdk_clock.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkSocialTest : public testsupport::WorldTest {};

TEST_F(SdkSocialTest, InitialisesAfterTheScriptedDelayOnTheMainThread) {
    sdk::Script::Set({{"social", {{"initDelay", 0.5}}}});
    sdk::Social& social = sdk::Social::Get();
    int callbacks = 0;
    social.Init([&] { ++callbacks; }, [](bool) {});
    ptest::RunFor(0.4f);
    EXPECT_FALSE(social.IsInitialized());
    EXPECT_EQ(callbacks, 0);
    World::Step(0.2f);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(callbacks, 1);

    social.ActivateApp();
    social.LogAppEvent("progression", 2.5f, {{"progressionStatus", 1}, {"level", "a"}});
    const auto lines = sdk::Record::Lines();
    ASSERT_EQ(sdk::Record::Calls("social"),
              (std::vector<std::string>{"Init", "InitComplete", "ActivateApp", "LogAppEvent"}));
    EXPECT_EQ(lines[1]["initialized"], true);
    EXPECT_FALSE(lines[2].contains("dropped"));
    EXPECT_EQ(lines[3]["name"], "progression");
    EXPECT_EQ(lines[3]["valueToSum"], 2.5);
    EXPECT_EQ(lines[3]["parameters"]["progressionStatus"], 1);
}

TEST_F(SdkSocialTest, AFailedInitialisationStillCallsBackAndDropsLaterCalls) {
    sdk::Script::Set({{"social", {{"initFails", true}}}});
    bool called = false;
    sdk::Social::Get().Init([&] { called = true; }, [](bool) {});
    World::RunFrames(30);
    EXPECT_TRUE(called);
    EXPECT_FALSE(sdk::Social::Get().IsInitialized());
    sdk::Social::Get().LogAppEvent("NewInstall", std::nullopt, nlohmann::json::object());
    const auto line = sdk::Record::Lines().back();
    EXPECT_EQ(line["call"], "LogAppEvent");
    EXPECT_EQ(line["dropped"], true);
    EXPECT_FALSE(line.contains("valueToSum"));
}

class FakeSocial : public sdk::Social {
  public:
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string&, std::optional<float>, const nlohmann::json&) override {}
    int activations = 0;
};

TEST_F(SdkSocialTest, AWorldResetBringsBackAnUninitialisedStandIn) {
    sdk::Social::Get().Init({}, {});
    World::RunFrames(30);
    ASSERT_TRUE(sdk::Social::Get().IsInitialized());
    FakeSocial fake;
    sdk::Social::Use(&fake);
    sdk::Social::Get().ActivateApp();
    EXPECT_EQ(fake.activations, 1);
    World::Reset();
    EXPECT_NE(&sdk::Social::Get(), &fake);
    EXPECT_FALSE(sdk::Social::Get().IsInitialized());
}

}  // namespace
