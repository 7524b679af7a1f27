// Toolbox helpers on UI rectangles, canvases, graphics, sprites, scroll views and animators.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/animator_extensions.h"
#include "core/camera_extensions.h"
#include "core/component_extensions.h"
#include "core/graphic_extensions.h"
#include "core/rect_transform_extensions.h"
#include "core/scene_object_extensions.h"
#include "core/scroll_rect_extensions.h"
#include "core/sprite_renderer_extensions.h"
#include "core/transform_extensions.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_scroll_rect.h"
#include "support/world_fixture.h"

namespace {

namespace RTE = Lumoworks::RectTransformExtensions;
namespace SRE = Lumoworks::ScrollRectExtensions;
using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The default tolerance suits pixel-sized values: floats near 1000 are about 6e-5 apart, so 1e-3
// leaves room for a few rounding steps. A caller whose values pass through a longer projection can
// widen it.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Alpha is compared as well, so a setter that should leave it alone fails if it resets it. The
// tolerance is tighter than for vectors because the channels here lie between 0 and 1.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// A 1000 x 800 screen, 60 degree cameras.
class ToolboxUiTest : public testsupport::WorldTest {
  protected:
    // The base fixture is set up first and the resolution after it. The tests depend on both
    // numbers: the canvas cases expect 1000 x 800 units, and the camera cases take the aspect 1000
    // / 800 = 1.25 from them.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetResolution(1000, 800, 160);
    }

    // A rectangle of that size with its lower-left corner at (x, y) in its parent's
    // lower-left-anchored space; centred on the origin without a parent.
    RectTransform* MakeBox(const std::string& name, engine::Transform* parent, float x, float y,
                           float width, float height) {
        // The downcast is valid because CreateWith<RectTransform> gives the object a RectTransform
        // as its transform.
        auto* rect = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>(name, parent)->transform());
        // With both anchors on one point the size delta is the whole size, and with the pivot at
        // the lower-left corner the anchored position is that corner. A box without a parent keeps
        // the default central pivot, which several tests rely on when they place it by its middle.
        if (parent) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0, 0});
        }
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
    // No frame runs between making a canvas and measuring it, so the layout is forced here. A root
    // canvas then has the screen's size before a test puts children into it.
    Canvas* MakeCanvas(const std::string& name, engine::Transform* parent = nullptr) {
        auto* canvas = GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<Canvas>();
        Canvas::ForceUpdateCanvases();
        return canvas;
    }
    // The tag is what lets calls without a camera argument find this one. The camera is not
    // turned, so it looks along +z, and a point straight ahead at depth 10 is {0, 0, 10} plus its
    // position.
    Camera* MakeCamera(Vector3 position, bool main = false) {
        GameObject* object = GameObject::Create(main ? "Main Camera" : "Camera");
        if (main) object->SetTag("MainCamera");
        object->transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }
};

// ---- graphics and sprites ----

template <class T>
class ColorTargetTest : public ToolboxUiTest {
  protected:
    // Both types are built on an object with a RectTransform, so the same test body serves the UI
    // graphic and the sprite renderer.
    T* Make() { return GameObject::CreateWith<RectTransform>("target")->AddComponent<T>(); }
};

using ColorTargets = ::testing::Types<engine::Image, engine::SpriteRenderer>;
// The typed test runs once for each type in the list. A type added there needs SetColor and color,
// and has to match one overload in each of the three setter pairs below; Image does so by
// converting to its Graphic base.
TYPED_TEST_SUITE(ColorTargetTest, ColorTargets);

// The graphic and sprite versions of the three setters, one overload set.
void SetAlpha(engine::Graphic* g, float a) {
    Lumoworks::GraphicExtensions::SetAlpha(g, a);
}
void SetAlpha(engine::SpriteRenderer* r, float a) {
    Lumoworks::SpriteRendererExtensions::SetAlpha(r, a);
}
void SetColorV(engine::Graphic* g, float v) {
    Lumoworks::GraphicExtensions::SetColorV(g, v);
}
void SetColorV(engine::SpriteRenderer* r, float v) {
    Lumoworks::SpriteRendererExtensions::SetColorV(r, v);
}
void SetColorS(engine::Graphic* g, float s) {
    Lumoworks::GraphicExtensions::SetColorS(g, s);
}
void SetColorS(engine::SpriteRenderer* r, float s) {
    Lumoworks::SpriteRendererExtensions::SetColorS(r, s);
}

// The colour is set back to orange before each setter, so each result shows the effect of one
// setter and not of those before it.
TYPED_TEST(ColorTargetTest, AlphaValueAndSaturationKeepTheRest) {
    TypeParam* target = this->Make();
    // Orange: hue 30 degrees, full saturation and value.
    const Color orange(1, 0.5f, 0, 0.8f);
    target->SetColor(orange);
    SetAlpha(target, 0.25f);
    ExpectNear(target->color(), {1, 0.5f, 0, 0.25f});

    target->SetColor(orange);
    // Value scales the three channels together and leaves hue and saturation: (1, 0.5, 0) at value
    // 0.5 becomes (0.5, 0.25, 0). Alpha has to survive the trip through hue, saturation and value,
    // hence 0.8 at the end.
    SetColorV(target, 0.5f);
    ExpectNear(target->color(), {0.5f, 0.25f, 0, 0.8f});

    target->SetColor(orange);
    // At value 1 and saturation 0.5 the lowest channel rises to 1 - 0.5 = 0.5. Green stays halfway
    // between the lowest and the highest, which gives 0.75.
    SetColorS(target, 0.5f);
    ExpectNear(target->color(), {1, 0.75f, 0.5f, 0.8f});

    // The casts pick the overload, since a bare nullptr would fit both pointer types. There is
    // nothing to assert: the calls pass by returning.
    SetAlpha(static_cast<TypeParam*>(nullptr), 1);
    SetColorV(static_cast<TypeParam*>(nullptr), 1);
    SetColorS(static_cast<TypeParam*>(nullptr), 1);
}

TEST_F(ToolboxUiTest, SpriteRenderersCountInObjectBounds) {
    GameObject* object = GameObject::Create("sprite");
    object->transform()->SetPosition({1, 2, 0});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // A renderer without a sprite adds no extent, although the object has a position and an
    // enabled component.
    EXPECT_EQ(Lumoworks::SceneObjectExtensions::GetBounds(object).size(), Vector3::zero());

    // 200 x 100 pixels with the pivot at the lower-left corner: 2 x 1 units up and right.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {200, 100};
    sprite->pivot = {0, 0};
    renderer->SetSprite(sprite);
    // The 2 x 1 box starts at the object's position (1, 2), so its centre is (1 + 1, 2 + 0.5) =
    // (2, 2.5).
    engine::Bounds bounds = Lumoworks::SceneObjectExtensions::GetBounds(object);
    ExpectNear(bounds.center, {2, 2.5f, 0});
    ExpectNear(bounds.size(), {2, 1, 0});

    // Mirrored about the pivot.
    renderer->SetFlipX(true);
    // The box now reaches from x = -1 to 1 instead of from 1 to 3, so the centre moves to 0 while
    // y stays the same.
    ExpectNear(Lumoworks::SceneObjectExtensions::GetBounds(object).center, {0, 2.5f, 0});
}

// ---- canvases ----

TEST_F(ToolboxUiTest, RootCanvasPositionIsMeasuredInTheRootCanvas) {
    // The position is summed through a nested canvas, so a result measured in the nearest canvas
    // would differ from the expected one.
    Canvas* root = MakeCanvas("root");
    Canvas* nested = MakeCanvas("nested", root->transform());
    nested->rectTransform()->SetAnchoredPosition({100, -50});
    RectTransform* item = MakeBox("item", nested->transform(), 0, 0, 10, 10);
    // The nested canvas is 100 x 100 around its centre, so its lower-left anchor is (-50, -50).
    item->SetAnchoredPosition({20, 30});
    // The item's pivot is its lower-left corner, so x is 100 - 50 + 20 = 70 and y is -50 - 50 + 30
    // = -70: the nested canvas's offset, its lower-left anchor and the item's own offset.
    ExpectNear(Lumoworks::TransformExtensions::GetRootCanvasPosition(item), {70, -70, 0});
    ExpectNear(Lumoworks::TransformExtensions::GetRootCanvasPosition(nested->transform()),
               {100, -50, 0});

    // A transform outside any canvas gives zero and not its world position; the odd values (5, 6,
    // 7) would show a leak of the latter.
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetPosition({5, 6, 7});
    EXPECT_EQ(Lumoworks::TransformExtensions::GetRootCanvasPosition(loose->transform()),
              Vector3::zero());
    EXPECT_EQ(Lumoworks::TransformExtensions::GetRootCanvasPosition(nullptr), Vector3::zero());
}

// The expected values are the viewport position less one half, times the canvas size. The point a
// quarter right and a quarter down has viewport (0.75, 0.25), so it lands at (0.25 * 1000, -0.25 *
// 800) = (250, -200) on the root and (50, -25) on the nested canvas.
TEST_F(ToolboxUiTest, WorldToCanvasMeasuresFromTheCanvasCentre) {
    namespace CE = Lumoworks::ComponentExtensions;
    Canvas* root = MakeCanvas("root");
    Canvas* nested = MakeCanvas("nested", root->transform());
    // The nested canvas gets a size unlike the root's, so the results show which of the two was
    // used for scaling.
    nested->rectTransform()->SetSizeDelta({200, 100});
    // No camera at all.
    EXPECT_EQ(CE::WorldToCanvas(root, {0, 0, 10}), Vector2::zero());

    // This must come after the check without a camera, because from here on calls without a camera
    // argument find the tagged one.
    Camera* main = MakeCamera(Vector3::zero(), true);
    // Half of the 60 degree view at depth 10 is 10 * tan(30) = 5.77 units high and, times the
    // aspect 1.25, 7.22 wide. A point at these offsets sits exactly on the edge of the view.
    float halfHeight = 10 * std::tan(30 * engine::Mathf::Deg2Rad);
    float halfWidth = halfHeight * main->aspect();
    struct Case {
        Vector3 world;
        Vector2 onRoot, onNested;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0, 0}, {0, 0}},
        {{halfWidth, 0, 10}, {500, 0}, {100, 0}},
        {{-halfWidth, halfHeight, 10}, {-500, 400}, {-100, 50}},
        {{halfWidth / 2, -halfHeight / 2, 10}, {250, -200}, {50, -25}},
    };
    for (const Case& c : cases) {
        ExpectNear(CE::WorldToCanvas(root, c.world), c.onRoot);
        ExpectNear(CE::WorldToCanvas(nested, c.world, main), c.onNested);
        // The nested canvas is passed in, yet the result is scaled by the root's size.
        ExpectNear(CE::WorldToRootCanvas(nested, c.world), c.onRoot);
    }

    // Another camera, a step to the right: the centre of its view is the canvas centre.
    Camera* side = MakeCamera({3, 0, 0});
    // The camera argument takes precedence over the tagged camera, which would see this point well
    // to the right of its centre, at x = 3 / 7.22 * 500, or about 208.
    ExpectNear(CE::WorldToCanvas(root, {3, 0, 10}, side), {0, 0});
    EXPECT_EQ(CE::WorldToCanvas(nullptr, {0, 0, 10}), Vector2::zero());
    EXPECT_EQ(CE::WorldToRootCanvas(nullptr, {0, 0, 10}), Vector2::zero());
}

TEST_F(ToolboxUiTest, WorldToScreenSpaceLandsOnTheCanvasPlane) {
    namespace CE = Lumoworks::CameraExtensions;
    Camera* camera = MakeCamera(Vector3::zero());
    // An overlay canvas: world space is the screen in pixels.
    Canvas* overlay = MakeCanvas("overlay");
    ExpectNear(CE::WorldToScreenSpace(camera, overlay, {0, 0, 10}), {500, 400, 0});
    // Going from a viewport point to the world and back to the overlay canvas gives pixels: 0.75 *
    // 1000 = 750 and 0.25 * 800 = 200. The depth of 10 is dropped, as an overlay point has z = 0.
    Vector3 right = camera->ViewportToWorldPoint({0.75f, 0.25f, 10});
    ExpectNear(CE::WorldToScreenSpace(camera, overlay, right), {750, 200, 0});

    // A camera canvas 100 in front of its camera: the point slides along its view ray.
    Canvas* cameraCanvas = MakeCanvas("camera canvas");
    cameraCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    // The camera is at the origin, so moving the point from depth 10 to the plane at 100
    // multiplies all its coordinates by 100 / 10, and (1, 2, 10) becomes (10, 20, 100).
    ExpectNear(CE::WorldToScreenSpace(camera, cameraCanvas, {1, 2, 10}), {10, 20, 100}, 1e-2f);

    EXPECT_EQ(CE::WorldToScreenSpace(nullptr, overlay, {0, 0, 10}), Vector3::zero());
    EXPECT_EQ(CE::WorldToScreenSpace(camera, nullptr, {0, 0, 10}), Vector3::zero());
}

// ---- rectangles ----

TEST_F(ToolboxUiTest, TransformBoundsToBoxesTheCornersInTheTargetSpace) {
    // The holder is placed by its central pivot, so its world position is also the centre of the
    // source rectangle inside it.
    RectTransform* holder = MakeBox("holder", nullptr, 0, 0, 400, 400);
    holder->SetPosition({10, 20, 0});
    holder->SetRotation(Quaternion::Euler(0, 0, 90));
    RectTransform* source = MakeBox("source", holder, 0, 0, 100, 50);
    // MakeBox tied the source to the holder's lower-left corner. Pivot and anchors move to the
    // middle here, so that a zero offset means centred.
    source->SetPivot({0.5f, 0.5f});
    source->SetAnchorMin({0.5f, 0.5f});
    source->SetAnchorMax({0.5f, 0.5f});
    source->SetAnchoredPosition({0, 0});

    // Turned a quarter: 50 wide and 100 high in world space, around the holder's position.
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({10, 0, 0});
    target->transform()->SetLocalScale({2, 2, 2});
    // The world box is centred on (10, 20) and is 50 x 100. Relative to the target at (10, 0) with
    // scale 2, the centre is (0, 20) / 2 = (0, 10) and the size 25 x 50.
    engine::Bounds bounds = RTE::TransformBoundsTo(source, target->transform());
    ExpectNear(bounds.center, {0, 10, 0});
    ExpectNear(bounds.size(), {25, 50, 0});
    // In its own space the box is the rectangle.
    ExpectNear(RTE::TransformBoundsTo(source, source).size(), {100, 50, 0});

    // A missing source and a missing target both give a box of zero size at the origin, so callers
    // get a value they can read without a null check.
    for (const engine::Bounds& empty : {RTE::TransformBoundsTo(nullptr, target->transform()),
                                        RTE::TransformBoundsTo(source, nullptr)}) {
        EXPECT_EQ(empty.center, Vector3::zero());
        EXPECT_EQ(empty.size(), Vector3::zero());
    }
}

// The rectangle starts at the world position of the pivot. Here that is the lower-left corner: the
// parent's corner is (100 - 150, 200 - 150) = (-50, 50), and the offset (10, 20) leads to (-40,
// 70).
TEST_F(ToolboxUiTest, SimpleRectTakesTheWorldPositionAndTheSize) {
    RectTransform* parent = MakeBox("parent", nullptr, 0, 0, 300, 300);
    parent->SetPosition({100, 200, 5});
    RectTransform* rect = MakeBox("rect", parent, 10, 20, 40, 30);
    engine::Rect simple = RTE::SimpleRect(rect);
    Vector3 position = rect->position();
    EXPECT_FLOAT_EQ(simple.x, position.x);
    EXPECT_FLOAT_EQ(simple.y, position.y);
    EXPECT_FLOAT_EQ(simple.width, 40);
    EXPECT_FLOAT_EQ(simple.height, 30);
    EXPECT_FLOAT_EQ(RTE::SimpleRect(nullptr).width, 0);
}

// Passing no camera means the corners are compared with the screen in pixels, which fits an
// overlay canvas because its world space is the screen.
TEST_F(ToolboxUiTest, CountsCornersOnTheOverlayScreen) {
    Canvas* canvas = MakeCanvas("canvas");
    struct Case {
        const char* name;
        float x, y, width, height;
        int corners;
    };
    // The screen is [0, 1000) x [0, 800) in the canvas's lower-left-anchored space.
    const Case cases[] = {
        {"inside", 100, 100, 200, 100, 4},
        {"across the right edge", 900, 100, 200, 100, 2},
        {"over the top-right corner", 950, 750, 100, 100, 1},
        {"off screen", 1100, 100, 50, 50, 0},
        {"the whole screen: the far edges are outside", 0, 0, 1000, 800, 1},
    };
    // Both visibility checks follow from the count: full visibility takes all four corners,
    // partial visibility at least one. For the box across the right edge, the corners at x = 900
    // count and those at 1100 do not, so it is visible but not fully.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeBox(c.name, canvas->transform(), c.x, c.y, c.width, c.height);
        EXPECT_EQ(RTE::CountCornersVisibleFrom(rect, nullptr), c.corners);
        EXPECT_EQ(RTE::IsFullyVisibleFrom(rect, nullptr), c.corners == 4);
        EXPECT_EQ(RTE::IsVisibleFrom(rect, nullptr), c.corners > 0);
    }
    EXPECT_EQ(RTE::CountCornersVisibleFrom(nullptr, nullptr), 0);
}

TEST_F(ToolboxUiTest, CountsCornersSeenByACamera) {
    Camera* camera = MakeCamera(Vector3::zero());
    // Without a parent the pivot is the middle, so the corners lie 1 unit to each side of the
    // position, well inside a view that is 7.22 by 5.77 to each side at depth 10.
    RectTransform* rect = MakeBox("rect", nullptr, 0, 0, 2, 2);
    rect->SetPosition({0, 0, 10});
    EXPECT_EQ(RTE::CountCornersVisibleFrom(rect, camera), 4);
    // Half past the right edge of the view.
    float halfWidth = 10 * std::tan(30 * engine::Mathf::Deg2Rad) * camera->aspect();
    // The middle is now on the edge itself: the left corners at 6.22 are inside and the right ones
    // at 8.22 are outside.
    rect->SetPosition({halfWidth, 0, 10});
    EXPECT_EQ(RTE::CountCornersVisibleFrom(rect, camera), 2);
    // Behind the camera its mirrored projection would fill the view, but it is not seen.
    rect->SetPosition({0, 0, -10});
    EXPECT_EQ(RTE::CountCornersVisibleFrom(rect, camera), 0);
    EXPECT_FALSE(RTE::IsVisibleFrom(rect, camera));
}

// ---- scroll views ----

// A 200 x 100 viewport showing part of a 1000 x 300 content, whose lower-left corner starts on the
// viewport's; ten 100 x 100 items in the content's middle row.
class ScrollToCenterTest : public ToolboxUiTest {
  protected:
    // The view is moved off the origin, so mixing up world space and view space changes the
    // results. The scroll view gets no viewport here, and its own rectangle serves as one. Item i
    // has its centre at (100 * i + 50, 150) in the content, which the expected numbers below are
    // derived from.
    void SetUp() override {
        ToolboxUiTest::SetUp();
        view = MakeBox("view", nullptr, 0, 0, 200, 100);
        view->SetPosition({30, 40, 0});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = MakeBox("content", view, 0, 0, 1000, 300);
        scroll->SetContent(content);
        for (int i = 0; i < 10; ++i)
            items[i] = MakeBox("item" + std::to_string(i), content, 100.0f * i, 100, 100, 100);
    }
    // The item's centre in the viewport's space.
    Vector3 CenterInView(const RectTransform* item) const {
        // The view's pivot is its middle, so a result of zero means the item is centred.
        return RTE::TransformBoundsTo(item, view).center;
    }

    RectTransform* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* items[10] = {};
};

// The distance is divided by content size less view size on the given axis: 400 / (1000 - 200) =
// 0.5 across and -100 / (300 - 100) = -0.5 up. An axis other than 0 and 1, or a missing scroll
// view, gives 0.
TEST_F(ScrollToCenterTest, NormalizesDistancesByTheHiddenLength) {
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(scroll, 0, 400), 0.5f);
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(scroll, 1, -100), -0.5f);
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(scroll, 2, 100), 0);
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(nullptr, 0, 100), 0);
    // Content exactly as wide as the view has nothing to scroll.
    content->SetSizeDelta({200, 300});
    // The hidden length is 200 - 200 = 0 here, and the result is 0 instead of a division by it.
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(scroll, 0, 100), 0);
    // Without content its size counts as 0.
    scroll->SetContent(nullptr);
    // The hidden length turns negative, 0 - 200, so the sign flips: 100 / -200 = -0.5.
    EXPECT_FLOAT_EQ(SRE::NormalizeScrollDistance(scroll, 0, 100), -0.5f);
}

TEST_F(ScrollToCenterTest, BringsAChildToTheViewportCentre) {
    // The order goes right and then back left, so each scroll starts where the last one ended. The
    // result must not depend on the starting position.
    for (int i : {3, 6, 2}) {
        SCOPED_TRACE(i);
        SRE::ScrollToCenter(scroll, items[i]);
        ExpectNear(CenterInView(items[i]), {0, 0, 0});
    }
    // The target is the item's centre less half the view, over the hidden length. Item 5 has its
    // centre at (550, 150), which gives (450 / 800, 100 / 200) = (0.5625, 0.5).
    ExpectNear(SRE::GetScrollToCenter(scroll, items[5]),
               {(550.0f - 100) / 800, (150.0f - 50) / 200});
}

TEST_F(ScrollToCenterTest, StopsAtTheEndsOfTheContent) {
    // Centring item 0 would take (50 - 100) / 800, which is below 0, so the position is held at 0
    // and the item stays 50 left of the middle. Vertically there is room, and it is centred.
    SRE::ScrollToCenter(scroll, items[0]);
    ExpectNear(SRE::GetScrollToCenter(scroll, items[0]), {0, 0.5f});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    ExpectNear(CenterInView(items[0]), {-50, 0, 0});

    // Item 9 asks for (950 - 100) / 800 = 1.0625 and is held at 1. The content has then moved by
    // 800, which puts the item's centre at 150 in a view whose middle is 100.
    SRE::ScrollToCenter(scroll, items[9]);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    ExpectNear(CenterInView(items[9]), {50, 0, 0});
}

TEST_F(ScrollToCenterTest, UsesTheViewportRectangleWhenThereIsOne) {
    // The scroll view on an outer object whose own rectangle is elsewhere.
    RectTransform* outer = MakeBox("outer", nullptr, 0, 0, 600, 600);
    // Measured against this 600 x 600 rectangle, the hidden width would be 1000 - 600 = 400 and
    // not 800, so item 4 would not end up in the middle of the view.
    outer->SetPosition({-500, 0, 0});
    auto* outerScroll = outer->gameObject()->AddComponent<engine::ScrollRect>();
    outerScroll->SetContent(content);
    outerScroll->SetViewport(view);
    SRE::ScrollToCenter(outerScroll, items[4]);
    ExpectNear(CenterInView(items[4]), {0, 0, 0});

    // Missing pieces change nothing.
    Vector3 before = content->position();
    SRE::ScrollToCenter(outerScroll, nullptr);
    SRE::ScrollToCenter(nullptr, items[1]);
    ExpectNear(content->position(), before);
    EXPECT_EQ(SRE::GetScrollToCenter(nullptr, items[1]), Vector2::zero());
}

// ---- animators ----

TEST_F(ToolboxUiTest, HasParameterMatchesNamesExactly) {
    auto* animator = GameObject::Create("animated")->AddComponent<engine::Animator>();
    // The capture starts before the first lookup, so the check for an empty log at the end covers
    // all of them, including those without a controller or an animator.
    engine::LogCapture log;
    EXPECT_FALSE(Lumoworks::AnimatorExtensions::HasParameter(animator, "Run"));

    auto controller = std::make_shared<engine::AnimatorController>();
    // The two parameters differ in type, to show that the lookup goes by name alone.
    controller->parameters = {{"Run", engine::AnimatorControllerParameterType::Bool},
                              {"Jump", engine::AnimatorControllerParameterType::Trigger}};
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(Lumoworks::AnimatorExtensions::HasParameter(animator, "Run"));
    EXPECT_TRUE(Lumoworks::AnimatorExtensions::HasParameter(animator, "Jump"));
    // A different case or a mere prefix of a name does not match.
    EXPECT_FALSE(Lumoworks::AnimatorExtensions::HasParameter(animator, "run"));
    EXPECT_FALSE(Lumoworks::AnimatorExtensions::HasParameter(animator, "Ru"));
    EXPECT_FALSE(Lumoworks::AnimatorExtensions::HasParameter(nullptr, "Run"));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
