// The rating prompt's silent dialog: it keeps the dismiss callback and draws nothing.

#include "framework/engagement/custom_android_rating_window.h"

#include <gtest/gtest.h>

#include "engagement_fixture.h"
#include "engine/core/game_object.h"
#include "sdk/rating_prompt.h"
#include "sdk/record.h"
#include "sdk/script.h"

namespace {

using Lumoworks::Framework::CustomAndroidRatingWindow;

// The shared engagement set-up is enough here, as the window needs no settings.
class CustomAndroidRatingWindowTest : public testsupport::EngagementTest {};

TEST_F(CustomAndroidRatingWindowTest, AttachedItKeepsTheCallbackAndThePromptWaitsOnIt) {
    // Without in-app review the prompt has to use a dialog. The scripted "rate" would answer it if
    // the attached window did not take over.
    sdk::Script::Set({{"ratingPrompt", {{"inAppReview", false}, {"answer", "rate"}}}});
    auto* window =
        engine::GameObject::Create("RatingWindow")->AddComponent<CustomAndroidRatingWindow>();
    sdk::IRatingPrompt& prompt = sdk::RatingPrompt::Get();
    prompt.Setup({});
    prompt.SetAlertAdapter(window, window->lifetime());
    ASSERT_TRUE(window->onDismiss);

    ASSERT_TRUE(prompt.Show());
    window->HandleEvent(sdk::RatingChoice::Rate);
    window->Dismiss();
    // Three seconds leave time for a scripted answer, so its absence means something.
    RunSeconds(3);
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "DialogShown")
        << "no answer: neither the window nor the scripted user answers";
    // The first dialog is still unanswered, so a second one is refused.
    EXPECT_FALSE(prompt.Show());

    // Only the callback that the prompt handed over ends the wait.
    window->onDismiss(sdk::RatingChoice::Later);
    EXPECT_EQ(sdk::Record::Calls("ratingPrompt").back(), "DialogAnswered");
}

}  // namespace
