/*
 * Tests how a character walks, falls and stops, and how a touch zone turns a drag into the vector
 * that steers it. A value given to CharacterInput stays in force, and ThirdPersonController reads
 * it as the world steps and moves the object's CharacterController. CharacterTest feeds the input
 * directly, TouchZoneTest simulates fingers and records what the zone sends, and the last test
 * joins the two. Since 60 frames make a second, distances are compared with moveSpeed times the
 * time walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "character/touch_zone.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "support/ui_fixture.h"
#include "touch/touch.h"

namespace {

using character::CharacterInput;
using character::ThirdPersonController;
using character::TouchZone;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using touch::Touch;

// How far the character controller may stand off what it touches.
constexpr float kSkin = 0.1f;

// Gives each test a floor whose top is at y 0, and builds the character and the camera on demand,
// so a test can leave the camera out.
class CharacterTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* floor = GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->SetSize({100, 1, 100});
        floor->transform()->SetPosition({0, -0.5f, 0});
    }

    // A character standing with its feet at the position.
    ThirdPersonController* MakeCharacter(Vector3 position) {
        GameObject* object = GameObject::Create("Player");
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<engine::CharacterController>();
        // Raises the body's centre by 1, so the object's own position is at its feet and a
        // standing character is at y 0.
        body->SetCenter({0, 1, 0});
        // Kept in the fixture so that tests can steer. It points to the input of the character
        // made last.
        input = object->AddComponent<CharacterInput>();
        return object->AddComponent<ThirdPersonController>();
    }

    void MakeCamera(Vector3 euler) {
        GameObject* object = GameObject::Create("Main Camera");
        // The tag marks it as the main camera, the one whose heading the walk follows.
        object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
        object->transform()->SetPosition({0, 10, -10});
        object->transform()->SetEulerAngles(euler);
    }

    // Half a second for the body to come to rest on the floor, so that the landing is not measured
    // as part of a walk.
    static void Settle() { World::RunFrames(30); }

    CharacterInput* input = nullptr;
};

struct SteerCase {
    const char* name;
    // In degrees about the vertical; 90 turns the camera's forward from +z to +x.
    float cameraYaw;
    Vector2 input;
    Vector3 direction;  // where it walks, on the ground
};

class CharacterSteerTest : public CharacterTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(CharacterSteerTest, WalksRelativeToTheCameraHeadingAndFacesThatWay) {
    // The camera's pitch and roll do not tilt the walk.
    MakeCamera({35, GetParam().cameraYaw, 5});
    ThirdPersonController* player = MakeCharacter({0, 0, 0});
    Settle();
    Vector3 start = player->transform()->position();
    input->MoveInput(GetParam().input);
    // One second of walking, so the distance covered equals the speed.
    World::RunFrames(60);
    Vector3 walked = player->transform()->position() - start;
    Vector3 expected = GetParam().direction * player->moveSpeed();
    EXPECT_NEAR(walked.x, expected.x, 0.1f);
    EXPECT_NEAR(walked.z, expected.z, 0.1f);
    // It keeps to the floor, give or take the controller's skin.
    EXPECT_NEAR(walked.y, 0.0f, kSkin);
    Vector3 facing = player->transform()->forward();
    EXPECT_NEAR(Vector3::Angle(facing, GetParam().direction), 0.0f, 1.0f);
    EXPECT_TRUE(player->grounded());
}

// With the camera at 90 degrees, forward leads to +x and right to -z. The diagonal input has a
// length of about 4.24 and is cut to 1, so each axis gets 0.7071; without that cut the character
// would outrun its own speed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterSteerTest,
    ::testing::Values(SteerCase{"ForwardUnrotated", 0, {0, 1}, {0, 0, 1}},
                      SteerCase{"ForwardCameraTurnedRight", 90, {0, 1}, {1, 0, 0}},
                      SteerCase{"RightCameraTurnedRight", 90, {1, 0}, {0, 0, -1}},
                      SteerCase{"BackCameraTurnedLeft", -90, {0, -1}, {1, 0, 0}},
                      SteerCase{
                          "DiagonalHeldToFullSpeed", 0, {3, 3}, {0.70710678f, 0, 0.70710678f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, WithoutACameraForwardIsTheWorldsForward) {
    ThirdPersonController* player = MakeCharacter({0, 0, 0});
    Settle();
    // Input shorter than 1 is not stretched to full length: half the deflection gives half the
    // speed.
    input->MoveInput({0, 0.5f});
    World::RunFrames(60);
    EXPECT_NEAR(player->transform()->position().z, 0.5f * player->moveSpeed(), 0.1f);
}

TEST_F(CharacterTest, DisablingTheInputStopsItAndDisablingTheControllerFreezesIt) {
    MakeCamera({0, 0, 0});
    ThirdPersonController* player = MakeCharacter({0, 0, 0});
    Settle();
    input->MoveInput({0, 1});
    World::RunFrames(10);
    input->SetEnabled(false);
    // Read with no frame after the disabling, so even a short glide would show as a difference.
    Vector3 stopped = player->transform()->position();
    World::RunFrames(30);
    EXPECT_NEAR((player->transform()->position() - stopped).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(player->grounded());

    // Enabled again, it reads the input that is there now.
    input->SetEnabled(true);
    World::RunFrames(30);
    EXPECT_GT(player->transform()->position().z, stopped.z + 1.0f);

    // A disabled controller stays where it is, even in the air.
    player->transform()->SetPosition({0, 5, 0});
    player->SetEnabled(false);
    World::RunFrames(30);
    EXPECT_NEAR(player->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(player->transform()->position().z, 0.0f, 1e-4f);
}

TEST_F(CharacterTest, GravityBringsItDownOntoTheFloor) {
    ThirdPersonController* player = MakeCharacter({2, 4, 2});
    World::Step();
    EXPECT_FALSE(player->grounded());
    EXPECT_LT(player->verticalVelocity(), 0.0f);
    World::RunFrames(120);
    EXPECT_TRUE(player->grounded());
    EXPECT_NEAR(player->transform()->position().y, 0.0f, kSkin);
    EXPECT_NEAR(player->transform()->position().x, 2.0f, 1e-3f);
    // Standing, it does not gather speed.
    World::RunFrames(60);
    EXPECT_GE(player->verticalVelocity(), -3.0f);
    EXPECT_NEAR(player->transform()->position().y, 0.0f, kSkin);
}

// Sets up one zone on a canvas and collects its output. The tests also check how many values
// arrived, so an unwanted one counts as a failure.
class TouchZoneTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* rect = uitest::MakeBox("Zone", canvas->transform(), 0, 0, 500, 400);
        // The image gives the zone a graphic without any visible colour.
        rect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
        zone = rect->gameObject()->AddComponent<TouchZone>();
        zone->onMove().Subscribe([this](Vector2 v) { outputs.push_back(v); });
    }

    TouchZone* zone = nullptr;
    // Every vector the zone has sent, in order. An empty list means it has not spoken at all,
    // which differs from having sent zero.
    std::vector<Vector2> outputs;
};

// The offset is taken from the point of the press and divided by the radius of 100. From (200,
// 200) a finger at (170, 160) is off by (-30, -40) and reads as (-0.3, -0.4), whatever the
// position before it was. The press alone sends nothing.
TEST_F(TouchZoneTest, ADragReadsAsAVectorOfTheRadiusAndZeroOnRelease) {
    Touch::SimulateDown(0, {200, 200});
    World::Step();
    EXPECT_TRUE(outputs.empty());
    Touch::SimulateMove(0, {250, 200});
    World::Step();
    ASSERT_EQ(outputs.size(), 1u);
    uitest::ExpectNear(outputs.back(), {0.5f, 0});
    Touch::SimulateMove(0, {170, 160});
    World::Step();
    uitest::ExpectNear(outputs.back(), {-0.3f, -0.4f});
    // Past the radius, and outside the zone, it stays at full length.
    Touch::SimulateMove(0, {200, 800});
    World::Step();
    uitest::ExpectNear(outputs.back(), {0, 1});
    Touch::SimulateUp(0, {200, 800});
    World::Step();
    uitest::ExpectNear(outputs.back(), {0, 0});
}

TEST_F(TouchZoneTest, FollowsItsFirstFingerAndIgnoresPressesOutside) {
    Touch::SimulateDown(0, {700, 700});  // outside the zone
    Touch::SimulateMove(0, {600, 700});
    Touch::SimulateUp(0, {600, 700});
    World::Step();
    EXPECT_TRUE(outputs.empty());

    Touch::SimulateDown(0, {100, 100});
    // The second finger goes down inside the zone and moves a full radius, so it would be heard if
    // the zone listened to any finger but its first.
    Touch::SimulateDown(1, {300, 300});
    Touch::SimulateMove(1, {400, 300});
    Touch::SimulateUp(1, {400, 300});
    World::Step();
    EXPECT_TRUE(outputs.empty());
    Touch::SimulateMove(0, {100, 150});
    World::Step();
    ASSERT_EQ(outputs.size(), 1u);
    uitest::ExpectNear(outputs.back(), {0, 0.5f});
}

TEST_F(TouchZoneTest, TurningOffWhileHeldReadsAsARelease) {
    Touch::SimulateDown(0, {100, 100});
    Touch::SimulateMove(0, {200, 100});
    World::Step();
    // The zero must arrive at once, with no step in between. CharacterInput holds its last value,
    // so without it a character would walk on after its zone was turned off.
    zone->SetEnabled(false);
    ASSERT_EQ(outputs.size(), 2u);
    uitest::ExpectNear(outputs.back(), {0, 0});
}

TEST_F(TouchZoneTest, ARadiusMustBePositive) {
    engine::LogCapture log;
    zone->SetRadius(0);
    zone->SetRadius(-5);
    // Zero and a negative radius are each refused with a warning, and the old radius stays.
    // Offsets are divided by it, so zero could give no usable vector.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "radius"), 2);
    EXPECT_FLOAT_EQ(zone->radius(), 100.0f);
    zone->SetRadius(50);
    Touch::SimulateDown(0, {100, 100});
    // 25 units over the new radius of 50 read as 0.5; under the old one they would have been 0.25.
    Touch::SimulateMove(0, {125, 100});
    World::Step();
    uitest::ExpectNear(outputs.back(), {0.5f, 0});
}

TEST_F(TouchZoneTest, TheZoneSteersACharacterThroughItsInput) {
    auto* floor = GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
    floor->SetSize({100, 1, 100});
    floor->transform()->SetPosition({0, -0.5f, 0});
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<engine::CharacterController>()->SetCenter({0, 1, 0});
    auto* input = player->AddComponent<CharacterInput>();
    auto* controller = player->AddComponent<ThirdPersonController>();
    // The only link between the two sides: the zone knows nothing of the character and simply
    // hands over each vector.
    zone->onMove().Subscribe([input](Vector2 v) { input->MoveInput(v); });
    World::RunFrames(30);

    Touch::SimulateDown(0, {200, 200});
    World::Step();
    // A single move, held for 30 frames. The zone need not send again, because the input keeps the
    // 0.5 it was given.
    Touch::SimulateMove(0, {250, 200});
    World::RunFrames(30);
    // Half deflection for half a second.
    EXPECT_NEAR(player->transform()->position().x, controller->moveSpeed() * 0.25f, 0.1f);
    Touch::SimulateUp(0, {250, 200});
    // The release is handled in this step, so the position is read only after it and must not
    // change from then on.
    World::Step();
    float x = player->transform()->position().x;
    World::RunFrames(30);
    EXPECT_NEAR(player->transform()->position().x, x, 1e-3f);
}

}  // namespace
