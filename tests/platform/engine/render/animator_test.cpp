/*
 * Checks how an Animator holds the parameter values that its controller only declares. The
 * controller gives each parameter a name, a type and a default, while what is set through the
 * animator stays with the animator. Access goes by name and is checked against the declared type;
 * a failed access logs a warning and leaves the values as they were. The fixture gives each test a
 * fresh animator and controller, so no value carries over between tests.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "support/world_fixture.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorControllerParameter;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Type = engine::AnimatorControllerParameterType;

// Builds a new controller on each call, so a test may add parameters to one without touching
// another. The three values after the type are the float, integer and bool defaults, and only the
// one that fits the type matters: poseIndex starts at 3, from the integer place.
std::shared_ptr<AnimatorController> RunnerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Runner";
    controller->parameters = {
        {"characterSpeed", Type::Float, 0.5f, 0, false},
        {"poseIndex", Type::Int, 0, 3, false},
        {"isPlaying", Type::Bool, 0, 0, true},
        {"dance", Type::Trigger, 0, 0, false},
    };
    return controller;
}

class AnimatorTest : public testsupport::WorldTest {
  protected:
    // This override hides the base version, so WorldTest::SetUp has to be called by hand, before
    // any object is created.
    void SetUp() override {
        WorldTest::SetUp();
        animator = GameObject::Create("Runner")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(RunnerController());
    }
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
    EXPECT_FLOAT_EQ(animator->GetFloat("characterSpeed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("poseIndex"), 3);
    EXPECT_TRUE(animator->GetBool("isPlaying"));
    // A trigger is read through GetBool, although SetBool refuses to write one.
    EXPECT_FALSE(animator->GetBool("dance"));

    animator->SetFloat("characterSpeed", 7.25f);
    animator->SetInteger("poseIndex", 6);
    animator->SetBool("isPlaying", false);
    EXPECT_FLOAT_EQ(animator->GetFloat("characterSpeed"), 7.25f);
    EXPECT_EQ(animator->GetInteger("poseIndex"), 6);
    EXPECT_FALSE(animator->GetBool("isPlaying"));

    // A new controller starts every parameter afresh.
    animator->SetRuntimeAnimatorController(RunnerController());
    EXPECT_FLOAT_EQ(animator->GetFloat("characterSpeed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("poseIndex"), 3);
}

// Setting a trigger twice does not count up: one reset is enough to clear it.
TEST_F(AnimatorTest, TriggersStaySetUntilReset) {
    animator->SetTrigger("dance");
    EXPECT_TRUE(animator->GetBool("dance"));
    animator->SetTrigger("dance");
    animator->ResetTrigger("dance");
    EXPECT_FALSE(animator->GetBool("dance"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    // The capture has to exist before the calls whose warnings it counts.
    LogCapture log;
    animator->SetFloat("speed", 1.0f);
    animator->SetTrigger("run");
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "Animator on 'Runner': parameter 'speed' does not exist"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "parameter 'run' does not exist"), 1);

    // No conversion takes place between types: 2.0 is not stored as the integer 2, and poseIndex
    // stays at 3.
    animator->SetFloat("poseIndex", 2.0f);
    animator->SetBool("dance", true);
    animator->SetTrigger("isPlaying");
    EXPECT_EQ(animator->GetInteger("poseIndex"), 3);
    EXPECT_FALSE(animator->GetBool("dance"));
    EXPECT_TRUE(animator->GetBool("isPlaying"));
    // Reading with the wrong type warns too, and gives 0 rather than the bool turned into a
    // number.
    EXPECT_FLOAT_EQ(animator->GetFloat("isPlaying"), 0.0f);
    EXPECT_TRUE(log.Contains("parameter 'poseIndex' has type integer, not float"));
    EXPECT_TRUE(log.Contains("parameter 'dance' has type trigger, not bool"));
    EXPECT_TRUE(log.Contains("parameter 'isPlaying' has type bool, not trigger"));
    EXPECT_TRUE(log.Contains("parameter 'isPlaying' has type bool, not float"));
}

// The test keeps its own pointer to the controller and extends it while the animator is using it.
// The new parameters must appear with their defaults without the controller being set again, and
// characterSpeed must keep the 3.0 set earlier instead of falling back to 0.5.
TEST_F(AnimatorTest, ParametersAddedToTheControllerLaterStartAtTheirDefaults) {
    auto controller = RunnerController();
    animator->SetRuntimeAnimatorController(controller);
    animator->SetFloat("characterSpeed", 3.0f);
    controller->parameters.push_back({"cry", Type::Trigger, 0, 0, false});
    controller->parameters.push_back({"stopPosIndex", Type::Float, 2.0f, 0, false});
    EXPECT_FLOAT_EQ(animator->GetFloat("stopPosIndex"), 2.0f);
    animator->SetTrigger("cry");
    EXPECT_TRUE(animator->GetBool("cry"));
    EXPECT_FLOAT_EQ(animator->GetFloat("characterSpeed"), 3.0f);
}

TEST_F(AnimatorTest, WithoutAControllerNothingExists) {
    auto* bare = GameObject::Create("Doll")->AddComponent<engine::Animator>();
    EXPECT_TRUE(bare->parameters().empty());
    LogCapture log;
    bare->SetBool("RedLight", true);
    EXPECT_FALSE(bare->GetBool("RedLight"));
    // One warning comes from the SetBool and one from the GetBool, so reading an unknown name is
    // reported as well.
    EXPECT_EQ(log.Count(LogLevel::Warning, "parameter 'RedLight' does not exist"), 2);
}

TEST_F(AnimatorTest, ParametersListTheControllersInOrder) {
    // An assert rather than an expect, since params[3] below would read past the end of a shorter
    // list.
    ASSERT_EQ(animator->parameterCount(), 4);
    const auto& params = animator->parameters();
    EXPECT_EQ(params[0].name, "characterSpeed");
    EXPECT_EQ(params[3].name, "dance");
    EXPECT_EQ(params[3].type, Type::Trigger);
}

TEST_F(AnimatorTest, SpeedAndEnabledAreItsOwn) {
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    animator->SetSpeed(1.3f);
    EXPECT_FLOAT_EQ(animator->speed(), 1.3f);
    animator->SetEnabled(false);
    // Parameters can still be written while it is off; they hold when it comes back.
    animator->SetBool("isPlaying", false);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("isPlaying"));
}

}  // namespace
