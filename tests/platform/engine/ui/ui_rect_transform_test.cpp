/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a
 * rectangle in the world, and the way back when a transform is moved directly. A spec lists anchor
 * minimum, anchor maximum, pivot, anchored position and size delta, in that order. Tests mostly
 * hang children under the rectangle from Root, whose edges lie at -200 and 200 across and -100 and
 * 100 up, and compare world corners. Several then resize, move or reparent something and check
 * which values follow and which stay as they were set.
 */
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

#include "support/ui_fixture.h"

namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using uitest::ExpectNear;
using uitest::MakeRect;
using uitest::RectSpec;
using uitest::WorldBox;

class RectTransformTest : public uitest::UiTest {
  protected:
    // A 400 x 200 root rectangle centred on the origin.
    RectTransform* Root() {
        return MakeRect("root", nullptr,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    }
};

// Corners are in world units, which equal the root's local units because the root sits unrotated
// and unscaled at the origin.
struct PlacementCase {
    const char* name;
    RectSpec spec;
    Vector3 bottomLeft, topRight;
};

TEST_F(RectTransformTest, PlacesPointAndStretchedAnchorsInTheParentRect) {
    // With a point anchor the size delta is the size: top-right puts the pivot at (200 - 10, 100 -
    // 10) = (190, 90). With stretched anchors it is added to the span between them: "stretch all"
    // is 400 - 20 = 380 wide. In the partial case the anchors span -100 to 100 across, and the
    // offset of 10 moves that to -90 to 110.
    const PlacementCase cases[] = {
        {"point top-right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}}, {140, 70}, {190, 90}},
        {"point centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {60, 40}},
         {0, -40},
         {60, 0}},
        {"stretch all", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {-190, -80}, {190, 80}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-100, 30}}, {-150, -95}, {150, -65}},
        {"partial stretch, corner pivot",
         {{0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {10, 0}, {0, 0}},
         {-90, 0},
         {110, 100}},
    };
    RectTransform* root = Root();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect(c.name, root, c.spec);
        auto [bottomLeft, topRight] = WorldBox(child);
        ExpectNear(bottomLeft, c.bottomLeft);
        ExpectNear(topRight, c.topRight);
        ExpectNear(child->anchoredPosition(), c.spec.anchoredPosition);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowWhenAnAncestorResizes) {
    RectTransform* root = Root();
    RectTransform* panel = MakeRect("panel", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Offsets are the distances of the lower-left and upper-right corners from their anchors. The
    // size delta is their difference: -30 - 10 = -40 and -40 - 20 = -60.
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    RectTransform* half = MakeRect("half", panel, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    // Hangs from the top left corner of "half", (-10, 60), moved by (5, -5): its own top left is
    // (-5, 55).
    RectTransform* badge = MakeRect("badge", half, {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}});

    ExpectNear(panel->sizeDelta(), {-40, -60});
    ExpectNear(panel->offsetMin(), {10, 20});
    ExpectNear(panel->offsetMax(), {-30, -40});
    ExpectNear(WorldBox(panel).first, {-190, -80});
    ExpectNear(WorldBox(panel).second, {170, 60});
    ExpectNear(WorldBox(half).first, {-10, -80});
    ExpectNear(WorldBox(badge).first, {-5, 45});
    ExpectNear(WorldBox(badge).second, {15, 55});

    // The root's edges move out to 300 and 150. The panel keeps its margins, and the change must
    // pass through "half" to reach the badge, three levels down.
    root->SetSizeDelta({600, 300});
    ExpectNear(WorldBox(panel).first, {-290, -130});
    ExpectNear(WorldBox(panel).second, {270, 110});
    ExpectNear(WorldBox(half).first, {-10, -130});
    ExpectNear(WorldBox(half).second, {270, 110});
    ExpectNear(WorldBox(badge).second, {15, 105});
    // Offsets and anchored positions are what was set, whatever the parent's size.
    ExpectNear(panel->offsetMin(), {10, 20});
    ExpectNear(badge->anchoredPosition(), {5, -5});
    // Children's local positions were updated too (the Transform API sees them).
    ExpectNear(badge->position(), {-5, 105, 0});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    RectTransform* root = Root();
    RectTransform* left = MakeRect("left", root, {{0, 0}, {0.5f, 1}, {0, 0}, {}, {0, 0}});
    // The anchors span half the root's width, 200, and its full height, 200. The size deltas
    // become 50 - 200 = -150 and 80 - 200 = -120.
    left->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    left->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(left->rect().width, 50);
    EXPECT_FLOAT_EQ(left->rect().height, 80);
    ExpectNear(left->sizeDelta(), {-150, -120});
}

TEST_F(RectTransformTest, PivotChangeKeepsThePivotWhereItIs) {
    RectTransform* box = MakeRect("box", Root());
    ExpectNear(WorldBox(box).first, {-50, -50});
    // The anchored position stays as it is, so the pivot point remains at the origin and the
    // rectangle shifts around it by half its size.
    box->SetPivot({0, 0});
    ExpectNear(WorldBox(box).first, {0, 0});
    ExpectNear(WorldBox(box).second, {100, 100});
    Vector3 local[4];
    box->GetLocalCorners(local);
    // Corners run clockwise from the bottom left: 1 is the top left, 3 the bottom right, both
    // measured from the pivot.
    ExpectNear(local[1], {0, 100, 0});
    ExpectNear(local[3], {100, 0, 0});
}

TEST_F(RectTransformTest, ANewChildSitsAtItsAnchorsEvenUnderACornerPivot) {
    RectTransform* root =
        MakeRect("root", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}});
    // Made without MakeRect, so nothing sets the position. The root spans (0, 0) to (400, 200)
    // from its corner pivot; a child left at local zero would sit on that corner instead of at the
    // anchors in the middle.
    auto* child = static_cast<RectTransform*>(
        engine::GameObject::CreateWith<RectTransform>("child", root)->transform());
    ExpectNear(child->anchoredPosition(), {0, 0});
    ExpectNear(WorldBox(child).first, {150, 50});
}

TEST_F(RectTransformTest, TransformApiMovesTheAnchoredPosition) {
    RectTransform* root = Root();
    RectTransform* corner = MakeRect("corner", root, {{1, 1}, {1, 1}, {1, 1}, {}, {50, 20}});
    // The anchor is the root's corner (200, 100), so local (190, 90) reads back as (-10, -10).
    corner->SetLocalPosition({190, 90, 5});
    ExpectNear(corner->anchoredPosition(), {-10, -10});
    // The anchor moves to (300, 150) and the offset of -10 holds, while the depth of 5, which
    // anchors don't govern, is kept.
    root->SetSizeDelta({600, 300});
    ExpectNear(corner->localPosition(), {290, 140, 5});

    corner->SetPosition({0, 0, 5});
    ExpectNear(corner->anchoredPosition(), {-300, -150});
    corner->Translate({10, 0, 0});
    ExpectNear(corner->anchoredPosition(), {-290, -150});
}

TEST_F(RectTransformTest, ReparentKeepsWorldPoseOrAnchoredPosition) {
    RectTransform* first = Root();
    RectTransform* second = MakeRect(
        "second", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 0}, {100, 100}});
    RectTransform* item = MakeRect("item", first, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}});
    ExpectNear(WorldBox(item).second, {190, 90});

    // Keeps the place in the world: the new anchor is the second root's corner (1050, 50), so the
    // position becomes 190 - 1050 = -860 and 90 - 50 = 40.
    item->SetParent(second, true);
    ExpectNear(WorldBox(item).second, {190, 90});
    ExpectNear(item->anchoredPosition(), {-860, 40});

    // Keeps the anchored numbers instead, so the rectangle jumps: 200 - 860 = -660 and 100 + 40 =
    // 140.
    item->SetParent(first, false);
    ExpectNear(item->anchoredPosition(), {-860, 40});
    ExpectNear(WorldBox(item).second, {-660, 140});
}

TEST_F(RectTransformTest, WorldCornersGoThroughParentRotationAndScale) {
    RectTransform* root = Root();
    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    root->SetLocalScale({2, 2, 2});
    RectTransform* child =
        MakeRect("child", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 10}});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Local (0, -5) and (20, 5), doubled and turned a quarter anticlockwise.
    ExpectNear(corners[0], {10, 0, 0});
    ExpectNear(corners[2], {-10, 40, 0});
}

TEST_F(RectTransformTest, UITemplatesGetARectangleRoot) {
    auto ui = engine::MakeUITemplate("Popup", [](engine::GameObject&) {});
    auto plain = engine::MakeTemplate("Prop", [](engine::GameObject&) {});
    // The transform's type is fixed by the kind of template, so the cast tells the two apart
    // although both build functions are empty.
    EXPECT_NE(dynamic_cast<RectTransform*>(engine::Instantiate(ui)->transform()), nullptr);
    EXPECT_EQ(dynamic_cast<RectTransform*>(engine::Instantiate(plain)->transform()), nullptr);
}

}  // namespace
