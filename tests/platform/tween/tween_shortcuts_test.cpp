/*
 * Checks the shortcut functions that tween one property of a transform, UI component or material.
 * A test starts them on a new object, steps the world and compares the property with values worked
 * out by hand; most use linear easing, so half way is the mean of start and end. The returned
 * handle may be dropped, as the tween runs on without it. The tweened component or material also
 * serves as the key to find or kill its tweens. Tests often run 0.5 s and then 0.6 s, which takes
 * a one-second tween past its end before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "support/world_fixture.h"
#include "tween/material_tweens.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using tween::Ease;
using tween::LoopType;
using tween::Tween;
using tween::Tweens;

class TweenShortcutsTest : public testsupport::WorldTest {
  protected:
    static void RunSeconds(float seconds) { World::RunFrames(std::lround(seconds * 60)); }

    int completes = 0;
};

TEST_F(TweenShortcutsTest, TransformShortcuts) {
    GameObject* go = GameObject::Create("go");
    auto* t = go->transform();
    t->SetLocalEulerAngles(Vector3(0, 0, 0));
    // The three tweens run side by side on one transform, each writing its own property.
    tween::DOLocalMove(t, Vector3(1, 2, 3), 1).SetEase(Ease::Linear);
    tween::DOScale(t, 3.0f, 1).SetEase(Ease::Linear);
    // A full turn about z goes through the euler angles.
    tween::DOLocalRotate(t, Vector3(0, 0, 360), 1, tween::RotateMode::Beyond360)
        .SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_TRUE(t->localPosition() == Vector3(0.5f, 1, 1.5f));
    EXPECT_TRUE(t->localScale() == Vector3(2, 2, 2));
    // This is the check that proves the turn: at the end 360 degrees equals the start, and by the
    // shortest way nothing would move at all.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 180)), 0, 0.1f);
    RunSeconds(0.6f);
    EXPECT_TRUE(t->localPosition() == Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0, 0.1f);

    // The shortest way from 15 to -15 degrees turns through 0.
    t->SetLocalEulerAngles(Vector3(0, 0, 15));
    tween::DOLocalRotate(t, Vector3(0, 0, -15), 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // Turning the long way, from 15 up to 345 degrees, would be at 180 here.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0, 0.1f);
    // Lets the rotation finish, so that it does not write against the look-at below.
    RunSeconds(0.6f);

    // Look at a point to the right.
    t->SetPosition(Vector3::zero());
    // The move above left the object at (1, 2, 3), from where this point is not straight to the
    // right; hence the reset to the origin.
    tween::DOLookAt(t, Vector3(5, 0, 0), 1);
    RunSeconds(1.1f);
    EXPECT_TRUE(t->forward() == Vector3::right());
}

TEST_F(TweenShortcutsTest, PunchSwingsAndReturnsToTheStart) {
    GameObject* go = GameObject::Create("go");
    auto* t = go->transform();
    t->SetLocalScale(Vector3(2, 2, 2));
    tween::DOPunchScale(t, Vector3(1, 1, 1), 0.5f, 10, 1).SetEase(Ease::Linear).OnComplete([this] {
        ++completes;
    });
    // Start values outside the expected range, so the first frame replaces both.
    float high = 0, low = 10;
    // 0.5 s is 30 frames; stopping at 29 keeps the samples inside the punch.
    for (int i = 0; i < 29; ++i) {
        World::Step();
        high = std::max(high, t->localScale().x);
        low = std::min(low, t->localScale().x);
    }
    EXPECT_GT(high, 2.7f);  // out by nearly the whole punch
    EXPECT_LT(low, 1.5f);   // and swinging past the start
    // The start 2 plus the punch of 1 is the limit.
    EXPECT_LE(high, 3.0f + 1e-4f);
    // Six more frames carry it past the end, where the scale has to be back at its start.
    RunSeconds(0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->localScale() == Vector3(2, 2, 2));
}

TEST_F(TweenShortcutsTest, ShakeIsDeterministicStaysInBoundsAndReturns) {
    // Shakes a new object from the same place and returns its position after each frame. The 40
    // frames outlast the 30 of the shake, so the last entry is the rest position.
    auto record = [this] {
        GameObject* go = GameObject::Create("shaker");
        auto* t = go->transform();
        t->SetLocalPosition(Vector3(1, 1, 1));
        tween::DOShakePosition(t, 0.5f, Vector3(0.5f, 0.25f, 0), 15, 90)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completes; });
        std::vector<Vector3> path;
        for (int i = 0; i < 40; ++i) {
            World::Step();
            path.push_back(t->localPosition());
        }
        EXPECT_TRUE(path.back() == Vector3(1, 1, 1));
        return path;
    };
    engine::Random::InitState(42);
    // Kept for comparison after the shake. Drawing from this generator would change the random
    // numbers that other code gets afterwards.
    auto globalState = engine::Random::GetState();
    auto first = record();
    EXPECT_EQ(engine::Random::GetState(), globalState);  // the engine's generator is untouched
    World::Reset();
    auto second = record();
    EXPECT_EQ(completes, 2);
    ASSERT_EQ(first.size(), second.size());
    // A shake that does nothing would pass the checks on equality and bounds, so at least one
    // frame must be more than 0.1 off.
    bool moved = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i] == second[i]) << "frame " << i;
        Vector3 off = first[i] - Vector3(1, 1, 1);
        // The strength limits each axis by itself, and an axis of strength 0 does not move at all.
        EXPECT_LE(std::fabs(off.x), 0.5f + 1e-4f);
        EXPECT_LE(std::fabs(off.y), 0.25f + 1e-4f);
        EXPECT_EQ(off.z, 0);
        moved = moved || off.sqrMagnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);

    // Without randomness it jolts back and forth along the strength.
    GameObject* go = GameObject::Create("still");
    // With randomness 0 the offset stays a multiple of the strength (0.5, 0.25, 0.5), so y is half
    // of x and z equals x in each frame.
    tween::DOShakeScale(go->transform(), 0.4f, Vector3(0.5f, 0.25f, 0.5f), 15, 0)
        .SetEase(Ease::Linear);
    // 0.4 s is 24 frames, so the last ones show the scale at rest.
    for (int i = 0; i < 30; ++i) {
        World::Step();
        Vector3 off = go->transform()->localScale() - Vector3::one();
        EXPECT_NEAR(off.y * 2, off.x, 1e-4f);
        EXPECT_NEAR(off.z, off.x, 1e-4f);
    }
    EXPECT_TRUE(go->transform()->localScale() == Vector3::one());
}

TEST_F(TweenShortcutsTest, UiShortcuts) {
    GameObject* go = GameObject::CreateWith<RectTransform>("panel");
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(go->transform());
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* image = go->AddComponent<engine::Image>();
    // Position, size, colour and fill are set here, so their expected values do not rest on
    // defaults; the group's alpha does start from its default.
    rect->SetAnchoredPosition(Vector2(0, 0));
    rect->SetSizeDelta(Vector2(100, 100));
    image->SetColor(Color(1, 1, 1, 1));
    image->SetFillAmount(1);

    tween::DOFade(group, 0, 1).SetEase(Ease::Linear);
    tween::DOFade(image, 0.5f, 1).SetEase(Ease::Linear);
    tween::DOFillAmount(image, 0, 1).SetEase(Ease::Linear);
    tween::DOAnchorPos(rect, Vector2(20, -40), 1).SetEase(Ease::Linear);
    tween::DOSizeDelta(rect, Vector2(300, 50), 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-3f);
    // Fading an image changes only the alpha of its colour.
    EXPECT_EQ(image->color().r, 1);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(10, -20));
    // Each axis runs by itself: 100 to 300 is at 200, 100 to 50 at 75.
    EXPECT_TRUE(rect->sizeDelta() == Vector2(200, 75));
    RunSeconds(0.6f);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(image->fillAmount(), 0);

    tween::DOAnchorPosY(rect, 100, 1).SetEase(Ease::Linear);
    tween::DOColor(image, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // y goes from the -40 reached above to 100 and is at 30 half way; x keeps its 20.
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(20, 30));
    EXPECT_NEAR(image->color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color().b, 1, 1e-3f);

    // Each tween's target is its component.
    EXPECT_TRUE(Tweens::IsTweening(*rect));
    // Only the colour tween is counted: the earlier ones on the image are over, and the position
    // tween has the rect as its target.
    EXPECT_EQ(Tweens::Kill(*image), 1);
    EXPECT_FALSE(Tweens::IsTweening(*image));
}

TEST_F(TweenShortcutsTest, CounterWritesWholeNumbers) {
    GameObject* go = GameObject::CreateWith<RectTransform>("label");
    auto* text = go->AddComponent<engine::Text>();
    tween::DOCounter(text, 0, 2000000, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_EQ(text->text(), "1,000,000");
    RunSeconds(0.6f);
    EXPECT_EQ(text->text(), "2,000,000");

    // A countdown, plain digits.
    tween::DOCounter(text, 5, 0, 5, false).SetEase(Ease::Linear);
    World::Step();
    // After one frame the value is about 4.98. Cutting off the fraction would show 4 at once.
    EXPECT_EQ(text->text(), "5");
    RunSeconds(2);
    // About 2.98 after 121 frames, shown as 3 in the same way.
    EXPECT_EQ(text->text(), "3");
    RunSeconds(3.1f);
    EXPECT_EQ(text->text(), "0");

    // With duration 0 the end value is written in the first frame.
    tween::DOCounter(text, -1500, -999, 0);
    World::Step();
    EXPECT_EQ(text->text(), "-999");

    engine::LogCapture log;
    // A null text gives an inactive handle and a logged message.
    EXPECT_FALSE(tween::DOCounter(nullptr, 0, 1, 1).IsActive());
    EXPECT_TRUE(log.Contains("DOCounter needs a text"));
}

TEST_F(TweenShortcutsTest, MaterialShortcuts) {
    GameObject* go = GameObject::Create("ball");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("ball"));
    std::shared_ptr<engine::Material> material = renderer->material();
    material->SetColor(Color(0, 0, 0, 1));
    // Gives the float tween a known start: 1 to 0 is at 0.5 half way.
    material->SetFloat("_Saturation", 1);

    tween::DOColor(material, Color(1, 1, 1, 1), 1).SetEase(Ease::Linear);
    tween::DOFloat(material, 0, "_Saturation", 1).SetEase(Ease::Linear);
    tween::DOColor(material, Color(1, 0, 0, 1), "_EmissionColor", 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(material->color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(material->GetFloat("_Saturation"), 0.5f, 1e-3f);
    // A property not set yet starts from (0, 0, 0, 0).
    EXPECT_NEAR(material->GetColor("_EmissionColor").r, 0.5f, 1e-3f);
    EXPECT_NEAR(material->GetColor("_EmissionColor").a, 0.5f, 1e-3f);
    // Finishes the three tweens, so that the kill by material below finds only the new one.
    RunSeconds(0.6f);

    // A material as id, and as target.
    Tween blink = tween::DOFade(material, 0, 0.5f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetId(*material)
                      .OnComplete([this] { ++completes; });
    RunSeconds(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(*material));
    // The material is both id and target of the tween, which is still counted once.
    EXPECT_EQ(Tweens::Kill(*material), 1);
    EXPECT_FALSE(blink.IsActive());

    // The tween dies with the material: its renderer is gone and nobody holds it.
    Tween fade = tween::DOFade(material, 0, 1);
    RunSeconds(0.1f);
    // Watches the material without keeping it alive.
    std::weak_ptr<engine::Material> watch = material;
    // Both holders have to go, this pointer and the renderer on the destroyed object. The tween
    // must not own the material either, or it would not expire.
    material.reset();
    engine::Destroy(go);
    RunSeconds(0.2f);
    // Must hold first: with the material still alive, the next check would say nothing about its
    // tween.
    ASSERT_TRUE(watch.expired());
    EXPECT_FALSE(fade.IsActive());
    // Only the endless fade counts here, and being killed is not completing.
    EXPECT_EQ(completes, 0);
}

}  // namespace
