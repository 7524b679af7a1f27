// The app-tracking prompts stand-in: scripted answers as texts, later and on the main thread, the
// system prompt's decision kept, nothing on platforms without the prompts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/app_tracking_prompt.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::Application;
using engine::World;
using sdk::AppTrackingPrompt;

class SdkAppTrackingPromptTest : public testsupport::WorldTest {
  protected:
    // The platform is chosen after the base set-up. The test that resets the world midway chooses
    // it again before asking.
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    }

    // Runs frames until the unscaled clock has moved on by the given time. The small slack absorbs
    // rounding in the summed frame times, which could otherwise cost one more frame.
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        World::RunUntil([end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    std::vector<std::string> answers;
    sdk::IAppTrackingPrompt::Answer Collect() {
        return [this](const std::string& text) { answers.push_back(text); };
    }
};

TEST_F(SdkAppTrackingPromptTest, TheDialogAnswersTheScriptedButtonsInOrderThenRepeatsTheLast) {
    // The list mixes texts and a number on purpose: the 0 reaches the handler as the text "0". The
    // fourth dialog finds the list used up and gets "x" again.
    sdk::Script::Set({{"appTracking", {{"dialogAnswers", {"1", 0, "x"}}, {"latency", 0.5}}}});
    for (int i = 0; i < 4; ++i) {
        AppTrackingPrompt::Get().ShowDialog({"Title", "Message", "Agree", "Terms"}, Collect());
        // With a latency of 0.5, 0.4 seconds is too early and the further 0.2 is past it. Every
        // round therefore ends with its own answer in, and the next one starts with exactly i
        // answers.
        RunSeconds(0.4);
        EXPECT_EQ(answers.size(), static_cast<size_t>(i)) << "not yet";
        RunSeconds(0.2);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "0", "x", "x"}));
    const auto lines = sdk::Record::Lines();
    EXPECT_EQ(lines[0]["call"], "ShowDialog");
    EXPECT_EQ(lines[0]["title"], "Title");
    EXPECT_EQ(lines[0]["granted"], "Agree");
    EXPECT_EQ(lines[0]["denied"], "Terms");
    // The answer is the second line because the next dialog opens only after the first was
    // answered.
    EXPECT_EQ(lines[1]["call"], "DialogAnswered");
    EXPECT_EQ(lines[1]["answer"], "1");
}

TEST_F(SdkAppTrackingPromptTest, TheDialogAnswersTheFirstButtonByDefault) {
    AppTrackingPrompt::Get().ShowDialog({}, Collect());
    RunSeconds(1.1);
    EXPECT_EQ(answers, std::vector<std::string>{"0"});
}

TEST_F(SdkAppTrackingPromptTest, TheSystemPromptsDecisionIsKept) {
    sdk::Script::Set({{"appTracking", {{"status", 2}}}});
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    // Without a scripted latency the answer comes between 0.9 and 1.1 seconds after the request.
    RunSeconds(0.9);
    EXPECT_TRUE(answers.empty());
    RunSeconds(0.2);
    EXPECT_EQ(answers, std::vector<std::string>{"2"});

    // The script now says 3, but the decision made earlier wins over it. Two frames are enough
    // here, as a kept decision does not wait out the latency.
    sdk::Script::Set({{"appTracking", {{"status", "3"}}}});
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    World::Step();
    World::Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"2", "2"})) << "decided: answered without asking";
    EXPECT_EQ(sdk::Record::Lines().back()["prompted"], false);

    // The reset forgets both the decision and the script, so the "3" below is the default and not
    // the value scripted above.
    World::Reset();
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    answers.clear();
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    RunSeconds(1.1);
    EXPECT_EQ(answers, std::vector<std::string>{"3"}) << "a fresh world asks again (default)";
}

TEST_F(SdkAppTrackingPromptTest, AnUndecidedOrOddAnswerIsNotKept) {
    // The odd text is passed on unchanged. Had the "0" of the first round been kept, the second
    // round would answer "0" instead of "later".
    for (const std::string status : {"0", "later"}) {
        sdk::Script::Set({{"appTracking", {{"status", status}}}});
        answers.clear();
        // Both requests go out before either answer is due, and both are still answered.
        AppTrackingPrompt::Get().RequestAuthorization(Collect());
        AppTrackingPrompt::Get().RequestAuthorization(Collect());
        RunSeconds(1.1);
        EXPECT_EQ(answers, (std::vector<std::string>{status, status})) << "asked both times";
    }
}

TEST_F(SdkAppTrackingPromptTest, AnAnswerThatIsNeitherTextNorNumberIsRefusedForTheDefault) {
    // A boolean status and a null list entry are the refused kinds. The status falls back to "3"
    // and the dialog to "0", while the valid "1" ahead of the null is still used.
    sdk::Script::Set({{"appTracking", {{"status", true}, {"dialogAnswers", {"1", nullptr}}}}});
    engine::LogCapture capture;
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    // Two dialogs are needed to reach the null, which is the second entry of the list.
    for (int i = 0; i < 2; ++i)
        AppTrackingPrompt::Get().ShowDialog({}, Collect());
    RunSeconds(1.1);
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "1", "0"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "SDK script: appTracking.status = true"), 1);
    EXPECT_EQ(
        capture.Count(engine::LogLevel::Warning, "SDK script: appTracking.dialogAnswers = null"),
        1);
}

TEST_F(SdkAppTrackingPromptTest, OtherPlatformsHaveNoPrompts) {
    Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::LogCapture log;
    EXPECT_FALSE(AppTrackingPrompt::Get().IsAvailable());
    AppTrackingPrompt::Get().ShowDialog({}, Collect());
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    // Two seconds is well beyond the 1.1 in which the default answers arrive elsewhere, so silence
    // here means that no answer is coming. The calls still leave a log line and a record line
    // each.
    RunSeconds(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(log.Count("no tracking prompt on"), 2);
    EXPECT_EQ(sdk::Record::Calls("appTracking"),
              (std::vector<std::string>{"Unavailable", "Unavailable"}));
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // Availability follows the current platform, so switching back takes effect without a reset.
    EXPECT_TRUE(AppTrackingPrompt::Get().IsAvailable());
}

TEST_F(SdkAppTrackingPromptTest, AWorldResetDropsAPendingAnswer) {
    AppTrackingPrompt::Get().RequestAuthorization(Collect());
    // The reset comes before the answer is due. The handler must then not run at all, not even
    // with a default.
    World::Reset();
    RunSeconds(2);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
