/*
 * Checks the joystick, the countdown, the canvas fades and the ragdoll, each alone in a small
 * world built by its fixture. A test changes a setting or simulates a touch, advances the world by
 * frames, then reads the component's state or what the fixture's subscriptions recorded. The frame
 * steps are part of the checks, since several results are expected on a later frame than the call
 * that causes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "flow/game_service.h"
#include "flow/mini_game_canvas_handler.h"
#include "flow/ragdoll_handler.h"
#include "flow/touch_joystick.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "support/world_fixture.h"
#include "touch/touch.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::MiniGames::CountDownForGame;
using Lumoworks::MiniGames::MiniGameCanvasHandler;
using Lumoworks::MiniGames::RagdollHandler;
using Lumoworks::MiniGames::TouchJoystick;
using touch::Touch;

// Keeps the order of the joystick's events and the last value it sent, so a test can check both
// after stepping.
class TouchJoystickTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        joystick = GameObject::Create("Joystick")->AddComponent<TouchJoystick>();
        joystick->OnJoystickDown.Subscribe([this] { events.push_back("down"); });
        joystick->OnJoystickUp.Subscribe([this] { events.push_back("up"); });
        joystick->OnJoystickUpdate.Subscribe([this](Vector2 v) {
            events.push_back("update");
            value = v;
        });
        joystick->ToggleTouchEvents(true);
    }

    TouchJoystick* joystick = nullptr;
    std::vector<std::string> events;
    Vector2 value;
};

TEST_F(TouchJoystickTest, ValueFollowsTheFingerFromItsFloatingStart) {
    struct Case {
        const char* name;
        float deadZone;
        bool snapX, snapY;
        Vector2 offset;
        Vector2 expected;
        // How far the start point is expected to follow the finger along x.
        float startMovedX;
    };
    // Full deflection is 128 units. An offset of 64 gives 64 / 128 = 0.5, which a dead zone of 0.6
    // turns into 0. An offset of 256 gives 1 and pulls the start along by 256 - 128 = 128. The
    // offset (300, 400) has length 500 and direction (0.6, 0.8), so the start moves 372 along it,
    // 223.2 of that in x.
    const Case cases[] = {
        {"half deflection", 0.0f, false, false, {64, 0}, {0.5f, 0}, 0},
        {"beyond full deflection drags the start", 0.0f, false, false, {256, 0}, {1, 0}, 128},
        {"inside the dead zone", 0.6f, false, false, {64, 0}, {0, 0}, 0},
        {"snapped by sign", 0.0f, true, true, {64, -10}, {1, -1}, 0},
        {"diagonal is normalised",
         0.0f,
         false,
         false,
         {300, 400},
         {0.6f, 0.8f},
         0.6f * (500 - 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One joystick serves all the cases, so each case sets all three options, lifts its finger
        // and clears the events before the next one.
        joystick->_deadZone = c.deadZone;
        joystick->_snapX = c.snapX;
        joystick->_snapY = c.snapY;
        Touch::SimulateDown(0, {400, 300});
        World::Step();
        EXPECT_FLOAT_EQ(joystick->fingerStartPosition.x, 400);
        Touch::SimulateMove(0, Vector2(400, 300) + c.offset);
        World::Step();
        EXPECT_NEAR(value.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(value.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(joystick->fingerStartPosition.x, 400 + c.startMovedX, 1e-2f);
        Touch::SimulateUp(0, Vector2(400, 300) + c.offset);
        World::Step();
        // Only the two ends are checked, which leaves the number of updates between them open.
        EXPECT_EQ(events.front(), "down");
        EXPECT_EQ(events.back(), "up");
        events.clear();
    }
}

TEST_F(TouchJoystickTest, AFingerStartedOnAButtonMovesNoJoystickAndUnbindingStopsIt) {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* button = GameObject::CreateWith<RectTransform>("Button", canvas->transform());
    auto* rect = static_cast<RectTransform*>(button->transform());
    // With anchors and pivot at zero the button covers (0, 0) to (100, 100), so the touch at (50,
    // 50) lands inside it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({0, 0});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();

    Touch::SimulateDown(0, {50, 50});
    World::Step();
    Touch::SimulateMove(0, {600, 50});  // dragged off the button
    World::Step();
    Touch::SimulateUp(0, {600, 50});
    World::Step();
    // Where the finger went down decides for the whole gesture: leaving the button brings neither
    // a late "down" nor an "up".
    EXPECT_TRUE(events.empty());

    joystick->ToggleTouchEvents(false);
    // This point is well away from the button, so the silence comes from the toggle and not from
    // the button.
    Touch::SimulateDown(0, {500, 500});
    World::Step();
    EXPECT_TRUE(events.empty());
}

class CountDownTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        text = GameObject::CreateWith<RectTransform>("Timer")->AddComponent<engine::Text>();
        countDown = GameObject::Create("CountDown")->AddComponent<CountDownForGame>();
        // Has to be set before Init, which writes the text itself; the rounding test reads it
        // without stepping a frame.
        countDown->timerText = text;
        countDown->TimeHasExpired.Subscribe([this] { ++expired; });
    }

    engine::Text* text = nullptr;
    CountDownForGame* countDown = nullptr;
    int expired = 0;
};

TEST_F(CountDownTest, TextRoundsTheTotalOnceBeforeSplitting) {
    // Rounding comes before the split into minutes and seconds: 59.7 becomes 60 and shows "01:00",
    // where rounding the seconds alone would give "00:60". A half goes up, so 119.5 shows "02:00".
    // Negative time shows as zero, and minutes run on past 59 with no hours part.
    const std::pair<float, const char*> cases[] = {
        {125.0f, "02:05"}, {59.7f, "01:00"}, {59.4f, "00:59"},   {119.5f, "02:00"},
        {0.0f, "00:00"},   {-3.0f, "00:00"}, {3599.6f, "60:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        countDown->Init(c.first);
        EXPECT_EQ(text->text(), c.second);
    }
}

TEST_F(CountDownTest, ARunningCountdownShowsItsValueAgainOverOtherText) {
    countDown->Init(30.0f);
    countDown->StartTimer();
    World::Step();
    ASSERT_EQ(text->text(), "00:30");
    // The countdown still rounds to 30 on the next frame, so this fails if the text is written
    // only when the shown value changes.
    text->SetText("paused");
    World::Step();
    EXPECT_EQ(text->text(), "00:30");
}

TEST_F(CountDownTest, ReachesZeroAndExpiresOnceOnTheFollowingFrame) {
    countDown->Init(0.1f);
    countDown->StartTimer();
    // Stops on the frame where the timer reaches zero, which must come before the event. The 100
    // bounds the wait if the timer never gets there.
    ASSERT_TRUE(World::RunUntil([this] { return countDown->timer <= 0.0f; }, 100));
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_EQ(expired, 0);
    World::Step();
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(countDown->startTimer);
    // Further frames at zero must not raise the event again.
    World::RunFrames(5);
    EXPECT_EQ(expired, 1);
}

class CanvasHandlerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        game = GameObject::Create("Game")->AddComponent<GameService>();
        auto* go = GameObject::CreateWith<RectTransform>("MiniGameCanvas");
        canvas = go->AddComponent<engine::Canvas>();
        group = go->AddComponent<engine::CanvasGroup>();
        handler = go->AddComponent<MiniGameCanvasHandler>();
    }

    // Shown and Hidden each need all four settings to agree, so both are false in the middle of a
    // fade. The exact alpha comparison also requires a fade to end on precisely 1 or 0.
    bool Shown() const {
        return canvas->enabled() && group->interactable() && group->blocksRaycasts() &&
               group->alpha() == 1.0f;
    }
    bool Hidden() const {
        return !canvas->enabled() && !group->interactable() && !group->blocksRaycasts() &&
               group->alpha() == 0.0f;
    }

    GameService* game = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    MiniGameCanvasHandler* handler = nullptr;
};

TEST_F(CanvasHandlerTest, FadesWithTheLevelAndHidesWhenTheRoundEnds) {
    handler->Disappear(0);
    World::Step();
    EXPECT_TRUE(Hidden());

    handler->Appear(0.25f);
    World::Step();
    // The canvas has to be on from the start of a fade in, or the rising alpha would not be seen.
    EXPECT_TRUE(canvas->enabled());
    EXPECT_LT(group->alpha(), 1.0f);
    World::RunFrames(20);
    EXPECT_TRUE(Shown());

    game->SetCurrentGameState(GameState::Playing);
    World::RunFrames(20);
    EXPECT_TRUE(Shown());

    for (GameState end : {GameState::Won, GameState::Failed}) {
        // The previous pass left the canvas hidden, so each end state starts from a fully shown
        // one.
        handler->Appear(0);
        World::Step();
        ASSERT_TRUE(Shown());
        game->SetCurrentGameState(end);
        World::Step();
        EXPECT_TRUE(canvas->enabled());  // switched off only when the fade completes
        World::RunFrames(20);
        EXPECT_TRUE(Hidden());
    }
}

TEST_F(CanvasHandlerTest, ANewFadeOvertakesARunningOneAndDisablingStopsFollowing) {
    handler->Disappear(1.0f);
    handler->Appear(0.25f);
    // Both fades were started with no frame between them. This waits four times the 20 frames
    // allowed for a 0.25 fade above, so that a surviving 1.0 fade out would have time to hide the
    // canvas.
    World::RunFrames(80);
    EXPECT_TRUE(Shown());

    handler->SetEnabled(false);
    // The same change hides the canvas in the test above; here the disabled handler must ignore
    // it.
    game->SetCurrentGameState(GameState::Won);
    World::RunFrames(20);
    EXPECT_TRUE(Shown());
}

class RagdollTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* root = GameObject::Create("Character");
        animator = root->AddComponent<engine::Animator>();
        ragdoll = root->AddComponent<RagdollHandler>();
        hips = Bone("Hips", root, {0, 1.4f, 0});
        head = Bone("Head", root, {0, 3.0f, 0});
        far = Bone("Far", root, {0, 30.0f, 0});
        // Called after the three bones exist, so that they can be collected; the first test
        // expects exactly three.
        ragdoll->SetRigidbodies();
    }
    engine::Rigidbody* Bone(const char* name, GameObject* parent, Vector3 position) {
        auto* go = GameObject::Create(name, parent->transform());
        go->transform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Bones start out kinematic, the state that CloseRagdoll is expected to bring back.
        body->SetIsKinematic(true);
        return body;
    }

    engine::Animator* animator = nullptr;
    RagdollHandler* ragdoll = nullptr;
    engine::Rigidbody *hips = nullptr, *head = nullptr, *far = nullptr;
};

TEST_F(RagdollTest, SwitchesBetweenAnimationAndPhysics) {
    // Stops the test here if the list is wrong, since the loops below would pass without checking
    // anything on an empty one.
    ASSERT_EQ(ragdoll->Rigidbodies().size(), 3u);
    ragdoll->OpenRagdoll();
    EXPECT_FALSE(animator->enabled());
    for (const auto& body : ragdoll->Rigidbodies())
        EXPECT_FALSE(body->isKinematic());
    ragdoll->CloseRagdoll();
    EXPECT_TRUE(animator->enabled());
    for (const auto& body : ragdoll->Rigidbodies())
        EXPECT_TRUE(body->isKinematic());

    EXPECT_EQ(ragdoll->GetBoneByName("Head"), head->transform());
    EXPECT_EQ(ragdoll->GetBoneByName("Tail"), nullptr);
}

TEST_F(RagdollTest, PushWithoutAPositionStartsJustAboveTheCharacter) {
    // Needed before the push, because a kinematic body does not react to forces.
    ragdoll->OpenRagdoll();
    ragdoll->AddForce();
    EXPECT_GT(head->velocity().y, 0.0f);  // above the centre: pushed up
    EXPECT_LT(head->velocity().z, 0.0f);  // the centre sits 0.25 in front
    EXPECT_GT(hips->velocity().magnitude(), 0.0f);
    EXPECT_EQ(far->velocity().magnitude(), 0.0f);  // outside the radius
}

}  // namespace
