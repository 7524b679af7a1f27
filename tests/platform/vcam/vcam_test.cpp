/*
 * Checks which virtual camera the brain makes live, how it blends from one to the next, and where
 * following, noise and orbiting put the rendered camera. The fixture builds a main camera object
 * with the engine camera and the brain on it; tests add virtual cameras, run frames and read the
 * resulting pose from the main camera. A change to a virtual camera shows there after the next
 * frame, so tests step the world before they check it. Where placement alone matters, the blend is
 * set to Cut or there is just one camera, since the first live one is cut to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"
#include "vcam/camera_brain.h"
#include "vcam/free_look_camera.h"
#include "vcam/noise_settings.h"
#include "vcam/virtual_camera.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;
using engine::World;
using vcam::BlendStyle;
using vcam::CameraBrain;
using vcam::FreeLookCamera;
using vcam::VirtualCamera;
using vcam::VirtualCameraBase;

class VcamTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeMainCamera();
    }
    // Kept apart from SetUp so that a test can call it again after World::Reset. It replaces both
    // pointers, and the ones from before the reset must not be used any more.
    void MakeMainCamera() {
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<CameraBrain>();
    }

    // With the default priority all cameras tie, so the one made last wins. Tests that set off a
    // blend by simply adding another camera depend on this.
    VirtualCamera* Vcam(const char* name, Vector3 position, int priority = 10) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->Priority = priority;
        return v;
    }
    Vector3 CameraPosition() const { return camera->transform()->position(); }
    // Runs frames until that much game time has passed since the test began.
    void RunUntilTime(float seconds) {
        // Stops at the first frame at or past the given time, so it can overshoot by up to a
        // frame; the checks that follow allow for that. It waits on scaled time, which stands
        // still at a time scale of 0.
        World::RunUntil([&] { return Time::time() >= seconds; });
    }

    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VcamTest, TheHighestPriorityEnabledCameraIsLive) {
    VirtualCamera* a = Vcam("A", Vector3(1, 0, 0), 10);
    VirtualCamera* b = Vcam("B", Vector3(2, 0, 0), 20);
    VirtualCamera* c = Vcam("C", Vector3(3, 0, 0), 15);
    brain->DefaultBlend.Style = BlendStyle::Cut;
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(CameraPosition(), Vector3(2, 0, 0));

    // Dropping from 20 to 5 puts this camera below both others, so the one with 15 takes over.
    // Priorities are read afresh each frame and not just on enabling.
    b->Priority = 5;
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    // Deactivating the whole object takes the camera out of the choice, just as disabling the
    // component does in the next test.
    c->gameObject()->SetActive(false);
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(CameraPosition(), Vector3(1, 0, 0));
}

TEST_F(VcamTest, TiesGoToTheMostRecentlyEnabledAndDisablingTheLiveOneFallsBack) {
    VirtualCamera* a = Vcam("A", Vector3(1, 0, 0));
    VirtualCamera* b = Vcam("B", Vector3(2, 0, 0));
    VirtualCamera* c = Vcam("C", Vector3(3, 0, 0));
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);

    // All three share one priority. Switching the first off and on again makes it the most
    // recently enabled, although it was created first.
    a->SetEnabled(false);
    a->SetEnabled(true);
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);

    // The way the camera service switches: disable the live one, enable the target.
    a->SetEnabled(false);
    World::Step();
    // The second and third cameras were not touched, so their old order still decides between
    // them: the third was enabled later.
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    engine::Destroy(c);
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    b->SetEnabled(false);
    World::Step();
    // With no camera left the brain reports none and doesn't blend towards nothing.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(VcamTest, ActivationEventCarriesFromAndTo) {
    std::vector<std::pair<VirtualCameraBase*, VirtualCameraBase*>> seen;
    brain->cameraActivated().Subscribe(
        [&](VirtualCameraBase* from, VirtualCameraBase* to) { seen.emplace_back(from, to); });
    VirtualCamera* a = Vcam("A", Vector3(1, 0, 0));
    World::Step();
    VirtualCamera* b = Vcam("B", Vector3(2, 0, 0));
    // The extra frames fall within the blend and would add entries if the event were raised per
    // frame; it comes once for each switch. The first entry has no camera to come from.
    World::RunFrames(3);
    using Pair = std::pair<VirtualCameraBase*, VirtualCameraBase*>;
    EXPECT_EQ(seen, (std::vector<Pair>{{nullptr, a}, {a, b}}));
}

TEST_F(VcamTest, BlendRunsForItsTimeThenSitsExactlyAtTheNewPose) {
    VirtualCamera* a = Vcam("A", Vector3(0, 0, 0));
    World::Step();
    // The first live camera is cut to.
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera* b = Vcam("B", Vector3(10, 4, 0));
    b->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    b->Lens.FieldOfView = 40;
    // Taken before the step that switches, so the times below are measured from the beginning of
    // the blend.
    float start = Time::time();
    World::Step();
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(brain->ActiveBlend()->From.get(), a);
    EXPECT_EQ(brain->ActiveBlend()->To.get(), b);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));  // weight 0 in the switching frame

    RunUntilTime(start + 1.0f);
    ASSERT_TRUE(brain->IsBlending());
    // One second gives half the progress, so the default blend lasts 2 s. That is why it still
    // runs at 1.95 s and is over at 2.05 s.
    EXPECT_NEAR(brain->ActiveBlend()->Progress(), 0.5f, 0.02f);
    // The tolerance covers the overshoot of up to one frame. The ease is steepest here, about 1.5
    // times linear, so a frame of 1/120 progress moves the camera by roughly 0.125.
    EXPECT_NEAR(CameraPosition().x, 5.0f, 0.3f);  // ease-in-out is half way at half time
    // The lens blends along with the pose, so half way the field of view lies strictly between
    // those of the two cameras.
    EXPECT_GT(camera->fieldOfView(), 40.0f);
    EXPECT_LT(camera->fieldOfView(), 60.0f);

    RunUntilTime(start + 1.95f);
    EXPECT_TRUE(brain->IsBlending());
    RunUntilTime(start + 2.05f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend(), nullptr);
    // Exact comparisons: once the blend is over, the new camera's pose is used as it is, with no
    // rounding left from the interpolation.
    EXPECT_EQ(camera->transform()->position(), Vector3(10, 4, 0));
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
}

TEST_F(VcamTest, CutSwitchesAtOnce) {
    brain->DefaultBlend.Style = BlendStyle::Cut;
    Vcam("A", Vector3(0, 0, 0));
    World::Step();
    Vcam("B", Vector3(10, 0, 0));
    World::Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
}

TEST_F(VcamTest, BlendFollowsScaledTimeUnlessTimeScaleIsIgnored) {
    brain->DefaultBlend = {BlendStyle::Linear, 1.0f};
    Vcam("A", Vector3(0, 0, 0));
    World::Step();
    Vcam("B", Vector3(10, 0, 0));
    World::Step();
    Time::SetTimeScale(0);
    // 120 frames are 2 s of unscaled time, twice the length of the blend, so it would be long
    // finished if it did not follow the time scale.
    World::RunFrames(120);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));

    brain->IgnoreTimeScale = true;
    World::RunFrames(30);
    // 30 unscaled frames are 0.5 s of a 1 s linear blend, so half of the 10 units. The frames run
    // before the flag was set don't count afterwards.
    EXPECT_NEAR(CameraPosition().x, 5.0f, 0.01f);
    World::RunFrames(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
}

TEST_F(VcamTest, AnInterruptedBlendStartsFromWhereTheCameraIs) {
    brain->DefaultBlend = {BlendStyle::Linear, 1.0f};
    Vcam("A", Vector3(0, 0, 0));
    World::Step();
    Vcam("B", Vector3(10, 0, 0));
    // The first frame is the switching one, with weight 0. The other 30 bring the linear blend to
    // 0.5.
    World::RunFrames(31);  // half way
    Vector3 midway = CameraPosition();
    ASSERT_NEAR(midway.x, 5.0f, 0.01f);
    Vcam("C", Vector3(0, 10, 0));
    World::Step();
    // The new blend also has weight 0 in its switching frame, so the camera must stay where it is.
    // Starting from either of the earlier cameras' own positions would make it jump.
    EXPECT_EQ(CameraPosition(), midway);
    World::RunFrames(61);
    EXPECT_EQ(CameraPosition(), Vector3(0, 10, 0));
}

TEST(BlendDefinitionTest, WeightByStyle) {
    // Cut has full weight even at progress 0, and progress beyond the end is clamped, so 1.5 gives
    // 1. EaseInOut follows 3p^2 - 2p^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const struct {
        BlendStyle style;
        float progress;
        float weight;
    } cases[] = {
        {BlendStyle::Cut, 0.0f, 1.0f},
        {BlendStyle::Linear, 0.25f, 0.25f},
        {BlendStyle::Linear, 1.5f, 1.0f},
        {BlendStyle::EaseInOut, 0.0f, 0.0f},
        {BlendStyle::EaseInOut, 0.25f, 0.15625f},
        {BlendStyle::EaseInOut, 0.5f, 0.5f},
        {BlendStyle::EaseInOut, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // The 2 s has no effect on the weight, because the progress passed in is already a
        // fraction of the blend's length.
        vcam::BlendDefinition d{c.style, 2.0f};
        EXPECT_FLOAT_EQ(d.Weight(c.progress), c.weight)
            << static_cast<int>(c.style) << " at " << c.progress;
    }
}

TEST_F(VcamTest, FollowOffsetIsInTheTargetsFrameOrTheWorldsAndAimLooksAtTheTarget) {
    brain->DefaultBlend.Style = BlendStyle::Cut;
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPositionAndRotation(Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    VirtualCamera* v = Vcam("V", Vector3::zero());
    v->Follow = target->transform();
    v->LookAt = target->transform();
    v->FollowOffset = Vector3(0, 2, -10);
    World::Step();
    // The target's yaw of 90 degrees turns the offset (0, 2, -10) into (-10, 2, 0), which puts the
    // camera at (-5, 2, 0), behind the target along its own heading.
    Vector3 locked = Vector3(5, 0, 0) + Quaternion::Euler(0, 90, 0) * Vector3(0, 2, -10);
    EXPECT_EQ(CameraPosition(), locked);
    EXPECT_EQ(v->State().Position, locked);
    Vector3 toTarget = (Vector3(5, 0, 0) - locked).normalized();
    // The dot product of two unit vectors is 1 only when they point the same way, so this compares
    // directions without comparing rotations and their roll.
    EXPECT_NEAR(Vector3::Dot(camera->transform()->forward(), toTarget), 1.0f, 1e-5f);

    v->SetEnabled(false);
    v->SetEnabled(true);  // a fresh start: no damping from the old pose
    v->Binding = vcam::BindingMode::World;
    v->Aim = vcam::AimMode::KeepRotation;
    v->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    World::RunFrames(2);
    // In the world's frame the target's yaw plays no part: (5, 0, 0) + (0, 2, -10). The aim keeps
    // the rotation set on the virtual camera and ignores LookAt.
    EXPECT_EQ(CameraPosition(), Vector3(5, 2, -10));
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::Euler(10, 0, 0));
}

TEST_F(VcamTest, FollowDampingClosesTheGapOverTime) {
    GameObject* target = GameObject::Create("Target");
    VirtualCamera* v = Vcam("V", Vector3::zero());
    v->Follow = target->transform();
    v->Binding = vcam::BindingMode::World;
    v->FollowOffset = Vector3::zero();
    v->FollowDamping = 1.0f;
    World::Step();  // the first frame snaps to the target
    EXPECT_EQ(CameraPosition(), Vector3::zero());

    target->transform()->SetPosition(Vector3(10, 0, 0));
    World::Step();
    float x = CameraPosition().x;
    // The bounds show damping at work in one frame: the camera has begun to move but has covered
    // less than a tenth of the 10 units.
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    RunUntilTime(Time::time() + 1.0f);
    EXPECT_NEAR(CameraPosition().x, 10.0f, 0.15f);
}

class NoiseTest : public VcamTest {
  protected:
    // Each wave is a frequency followed by an amplitude, and the waves listed for one axis are
    // added up. Position z and the other two rotation axes have none and so must stay still.
    static vcam::NoiseSettingsRef Profile() {
        auto p = std::make_shared<vcam::NoiseSettings>();
        p->PositionNoise.X = {{2.0f, 0.5f}, {7.0f, 0.1f}};
        p->PositionNoise.Y = {{3.0f, 0.25f}};
        p->OrientationNoise.Z = {{1.5f, 4.0f}};
        return p;
    }
    VirtualCamera* Shaken(float amplitudeGain, float frequencyGain) {
        VirtualCamera* v = Vcam("Shaken", Vector3(1, 2, 3));
        vcam::Noise& noise = v->AddNoise();
        noise.NoiseProfile = Profile();
        noise.AmplitudeGain = amplitudeGain;
        noise.FrequencyGain = frequencyGain;
        return v;
    }
};

TEST_F(NoiseTest, ZeroGainsLeaveThePoseUnchanged) {
    VirtualCamera* v = Shaken(0, 0);
    // Checked exactly and in each of the 30 frames, since a sine wave could pass through zero at
    // any single moment.
    for (int i = 0; i < 30; ++i) {
        World::Step();
        ASSERT_EQ(CameraPosition(), Vector3(1, 2, 3));
        ASSERT_EQ(camera->transform()->rotation(), Quaternion::identity());
    }
    EXPECT_EQ(v->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(NoiseTest, GainsScaleTheProfileDeterministically) {
    VirtualCamera* v = Shaken(2.0f, 0.5f);
    const int frames = 17;
    World::RunFrames(frames);
    float t = v->noise()->time();
    // The frequency gain scales the noise's own clock and not the waves: 17 frames at a gain of
    // 0.5 give 17 / 60 * 0.5, about 0.142 s.
    EXPECT_NEAR(t, frames / 60.0f * 0.5f, 1e-5f);
    auto wave = [t](float f, float a) { return a * std::sin(2.0f * engine::Mathf::PI * f * t); };
    // The amplitude gain of 2 multiplies the sum of the waves, and the result is added to the
    // camera's position (1, 2, 3). No random phase enters, so the pose can be worked out here.
    Vector3 expected(1 + 2.0f * (wave(2, 0.5f) + wave(7, 0.1f)), 2 + 2.0f * wave(3, 0.25f), 3);
    EXPECT_NEAR(CameraPosition().x, expected.x, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, expected.y, 1e-4f);
    EXPECT_NEAR(CameraPosition().z, expected.z, 1e-4f);
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::Euler(0, 0, 2.0f * wave(1.5f, 4.0f)));
    // The camera's own transform stays where it was put.
    EXPECT_EQ(v->transform()->position(), Vector3(1, 2, 3));

    // A second run gives the same shake.
    Vector3 first = CameraPosition();
    World::Reset();
    // The reset has dropped the main camera made by SetUp. It has to be built again before the
    // virtual camera can drive anything, and CameraPosition then reads from the new one.
    MakeMainCamera();
    Shaken(2.0f, 0.5f);
    World::RunFrames(frames);
    EXPECT_EQ(CameraPosition(), first);
}

TEST_F(VcamTest, FreeLookSitsOnTheOrbitForItsAxisValues) {
    // Y picks the height and radius: 0.4 and 1.3 at 0, 2.5 and 3 at 0.5, 4.5 and 1.75 at 1, with
    // linear steps between. At 0.75 that is (2.5 + 4.5) / 2 = 3.5 and (3 + 1.75) / 2 = 2.375. X
    // turns the offset about the vertical, so 90 degrees moves it from -z to -x.
    const struct {
        float x, y;
        Vector3 offset;
    } cases[] = {
        {0, 0.0f, {0, 0.4f, -1.3f}},    {0, 0.5f, {0, 2.5f, -3.0f}},
        {0, 1.0f, {0, 4.5f, -1.75f}},   {0, 0.75f, {0, 3.5f, -2.375f}},
        {0, 0.25f, {0, 1.45f, -2.15f}}, {90, 0.5f, {-3.0f, 2.5f, 0}},
        {180, 1.0f, {0, 4.5f, 1.75f}},
    };
    GameObject* o = GameObject::Create("FreeLook");
    auto* freeLook = o->AddComponent<FreeLookCamera>();
    for (const auto& c : cases) {
        freeLook->XAxis.Value = c.x;
        freeLook->YAxis.Value = c.y;
        // No frame is run: the offset comes straight from the two axis values, so it can be
        // checked without a target or a live camera.
        EXPECT_EQ(freeLook->OrbitOffset(), c.offset) << c.x << ", " << c.y;
    }
}

TEST_F(VcamTest, FreeLookOrbitsItsTargetByTheAxisInput) {
    brain->DefaultBlend.Style = BlendStyle::Cut;
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition(Vector3(5, 0, 5));
    auto* freeLook = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
    freeLook->Follow = body->transform();
    freeLook->LookAt = body->transform();
    World::Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), freeLook);
    // With the axes untouched the offset is that of the middle orbit, (0, 2.5, -3), added to the
    // body's position (5, 0, 5).
    EXPECT_EQ(CameraPosition(), Vector3(5, 2.5f, 2));
    Vector3 toBody = (Vector3(5, 0, 5) - CameraPosition()).normalized();
    EXPECT_NEAR(Vector3::Dot(camera->transform()->forward(), toBody), 1.0f, 1e-5f);

    freeLook->XAxis.InputAxisValue = 0.1f;  // 30 degrees a second
    World::RunFrames(60);
    EXPECT_NEAR(freeLook->XAxis.Value, 30.0f, 0.01f);
    // The body has no rotation and stands still, so the expected place is its position plus the
    // offset for the heading just reached.
    Vector3 expected = Vector3(5, 0, 5) + freeLook->OrbitOffset();
    EXPECT_EQ(CameraPosition(), expected);

    // The heading wraps around.
    World::RunFrames(60 * 6);
    // Six more seconds at 30 degrees a second add 180 to the 30 reached, and 210 comes back as 210
    // - 360 = -150.
    EXPECT_NEAR(freeLook->XAxis.Value, -150.0f, 0.05f);
}

}  // namespace
