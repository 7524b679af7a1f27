/*
 * Checks how canvases size themselves, order their drawing, clip through masks and combine group
 * settings. Rectangles are laid out in canvas units and compared in world units, so scale factor,
 * screen size and camera placement all show in the corner positions. Setters on a canvas are
 * expected to act at once, whereas a new screen resolution is followed by a forced update before
 * rectangles are read. The ordering tests compare whole lists, so an extra or missing entry fails
 * as surely as a misplaced one. The group tests walk from an inner rectangle up through its
 * ancestors.
 */
#include "engine/ui/ui_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_text.h"
#include "support/ui_fixture.h"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::CanvasScaler;
using engine::GameObject;
using engine::RectTransform;
using engine::RenderMode;
using engine::Screen;
using engine::Vector2;
using uitest::ExpectNear;
using uitest::MakeBox;
using uitest::MakeRect;
using uitest::WorldBox;

using CanvasTest = uitest::UiTest;

// At scale factor 1 an overlay canvas has one world unit per pixel with its corner at the origin,
// so a 100 by 50 box at (10, 20) ends at (110, 70).
TEST_F(CanvasTest, OverlayCanvasMapsScreenPixelsToWorld) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("box", canvas->transform(), 10, 20, 100, 50);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 1000);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 800);
    ExpectNear(WorldBox(box).first, {10, 20, 0});
    ExpectNear(WorldBox(box).second, {110, 70, 0});
    RectTransform* full =
        MakeRect("full", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ExpectNear(WorldBox(full).second, {1000, 800, 0});

    // Twice the scale: half the canvas units, the same screen.
    canvas->SetScaleFactor(2);
    // 1000 pixels / 2 leaves 500 units. The box has a fixed offset, so its corner moves from (10,
    // 20) to (20, 40), while the stretched rectangle is tied to the canvas edges and still covers
    // the screen.
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 500);
    ExpectNear(WorldBox(box).first, {20, 40, 0});
    ExpectNear(WorldBox(full).second, {1000, 800, 0});

    // A new screen size takes effect on the next update (every frame, or forced).
    Screen::SetResolution(600, 400, 160);
    Canvas::ForceUpdateCanvases();
    ExpectNear(WorldBox(full).second, {600, 400, 0});
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 200);
}

// Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean. At 2000x400 the
// ratios are 2 and 0.5, so the mean is 1; at 1000x400 they are 1 and 0.5, which gives the square
// root of 0.5, about 0.707. An arithmetic mean would give 1.25 and 0.75 and fail.
TEST_F(CanvasTest, ScalerScalesWithTheScreen) {
    struct Case {
        int width, height;
        float match, factor;
    } cases[] = {
        {1000, 800, 0, 1},    {500, 400, 0, 0.5f},  {2000, 400, 0, 2},
        {2000, 400, 1, 0.5f}, {2000, 400, 0.5f, 1}, {1000, 400, 0.5f, 1 / std::sqrt(2.0f)},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1000, 800});
    RectTransform* nested =
        MakeRect("nested", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // A nested canvas has no scaler of its own and has to report the factor of the canvas above
    // it.
    Canvas* inner = nested->gameObject()->AddComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height, 160);
        scaler->SetMatchWidthOrHeight(c.match);
        // The factors must already be right before the forced update; only the rectangle is read
        // after it. For 500x400 the factor 0.5 gives 500 / 0.5 = 1000 units of width.
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        EXPECT_NEAR(inner->scaleFactor(), c.factor, 1e-4f);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->rectTransform()->rect().width, c.width / c.factor, 1e-2f);
    }

    engine::LogCapture log;
    // One bad component rejects the whole value: 800 alone would be fine, but the earlier 1000x800
    // stays in place.
    scaler->SetReferenceResolution({0, 800});
    EXPECT_EQ(log.Count("reference resolution 0x800 is not positive"), 1);
    ExpectNear(scaler->referenceResolution(), {1000, 800});
    canvas->SetScaleFactor(-1);
    EXPECT_EQ(log.Count("scale factor -1 is not positive"), 1);
}

// The plane lies 10 in front of a camera at z = -5, hence z = 5 for both corners.
TEST_F(CanvasTest, CameraCanvasFillsTheViewAtThePlaneDistance) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 0, -5});
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    RectTransform* full =
        MakeRect("full", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_EQ(canvas->eventCamera(), camera);
    // Half of a 60 degree vertical view is 30 degrees, so the half height is 10 * tan 30, about
    // 5.77, and the 1000:800 aspect widens that to about 7.22.
    float halfHeight = 10 * std::tan(30 * engine::Mathf::Deg2Rad);
    float halfWidth = halfHeight * 1000.0f / 800.0f;
    ExpectNear(WorldBox(full).first, {-halfWidth, -halfHeight, 5});
    ExpectNear(WorldBox(full).second, {halfWidth, halfHeight, 5});
    // The canvas corners project onto the screen corners.
    ExpectNear(Vector2(camera->WorldToScreenPoint(WorldBox(full).second)), {1000, 800}, 0.05f);

    // Without a camera it behaves as an overlay.
    canvas->SetWorldCamera(nullptr);
    // The render mode is still ScreenSpaceCamera here; the missing camera alone causes the change
    // to overlay placement.
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    ExpectNear(WorldBox(full).second, {1000, 800, 0});
}

TEST_F(CanvasTest, RootAndNestedCanvases) {
    Canvas* root = MakeCanvas();
    root->SetRenderMode(RenderMode::WorldSpace);
    Canvas* nested = MakeRect("nested", root->transform())->gameObject()->AddComponent<Canvas>();
    Canvas* deeper = MakeRect("deeper", nested->transform())->gameObject()->AddComponent<Canvas>();
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(deeper->isRootCanvas());
    EXPECT_EQ(deeper->rootCanvas(), root);
    // The mode was set only on the root, so a nested canvas has to answer with the root's mode.
    EXPECT_EQ(nested->renderMode(), RenderMode::WorldSpace);

    // A world-space canvas stays where it is put.
    root->rectTransform()->SetSizeDelta({4, 2});
    // Size and position are set before the forced update, which would overwrite them if this
    // canvas were fitted to the screen like the other modes.
    root->transform()->SetPosition({0, 10, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(root->rectTransform()->rect().width, 4);
    ExpectNear(root->transform()->position(), {0, 10, 0});
}

TEST_F(CanvasTest, CanvasesSortByCameraModeThenOrderThenHierarchy) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    Canvas* late = MakeCanvas("late");
    Canvas* early = MakeCanvas("early");
    early->SetSortingOrder(-1);
    Canvas* onCamera = MakeCanvas("onCamera");
    onCamera->SetRenderMode(RenderMode::ScreenSpaceCamera);
    onCamera->SetWorldCamera(camera);
    onCamera->SetSortingOrder(100);
    Canvas* popup = MakeRect("popup", early->transform())->gameObject()->AddComponent<Canvas>();
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(5);
    // Does not override sorting, so it draws as part of its parent canvas and must be missing from
    // the sorted list.
    Canvas* plainNested =
        MakeRect("plainNested", late->transform())->gameObject()->AddComponent<Canvas>();
    Canvas* second = MakeCanvas("second");

    // The camera canvas comes first despite its order of 100, because the mode is compared before
    // the order. Then follow -1 for early, 0 for late and second, whose tie is settled by
    // hierarchy, and 5 for popup, which sorts apart from its parent.
    EXPECT_EQ(Canvas::SortingCanvasesInDrawOrder(),
              (std::vector<Canvas*>{onCamera, early, late, second, popup}));
    (void)plainNested;

    // A disabled canvas takes its nested canvases with it.
    early->SetEnabled(false);
    // popup goes too, although it is enabled and overrides sorting, because its parent canvas is
    // disabled.
    EXPECT_EQ(Canvas::SortingCanvasesInDrawOrder(), (std::vector<Canvas*>{onCamera, late, second}));
}

TEST_F(CanvasTest, GraphicsInDrawOrderStopAtDisabledAndSeparatelySortedCanvases) {
    Canvas* canvas = MakeCanvas();
    auto* back = MakeRect("back", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    auto* front =
        MakeRect("front", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    auto* icon = MakeRect("icon", back->transform())->gameObject()->AddComponent<engine::Image>();
    RectTransform* hidden = MakeRect("hidden", canvas->transform());
    // The image below this canvas is itself enabled, so only the disabled canvas keeps it out of
    // the list.
    hidden->gameObject()->AddComponent<Canvas>()->SetEnabled(false);
    MakeRect("hiddenImage", hidden)->gameObject()->AddComponent<engine::Image>();
    RectTransform* own = MakeRect("own", canvas->transform());
    Canvas* ownCanvas = own->gameObject()->AddComponent<Canvas>();
    // Overriding sorting moves the whole subtree into this canvas's own list and out of the
    // parent's.
    ownCanvas->SetOverrideSorting(true);
    auto* ownImage = MakeRect("ownImage", own)->gameObject()->AddComponent<engine::Image>();
    auto* off = MakeRect("off", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    off->SetEnabled(false);
    MakeRect("inactive", canvas->transform())
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->gameObject()
        ->SetActive(false);

    using List = std::vector<engine::Graphic*>;
    // The walk is depth first with parents before children, so icon follows back and precedes the
    // later sibling front.
    EXPECT_EQ(canvas->GraphicsInDrawOrder(), (List{back, icon, front}));
    EXPECT_EQ(ownCanvas->GraphicsInDrawOrder(), (List{ownImage}));
    // Sibling order decides the result: front moves ahead, and icon stays right behind its parent.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(canvas->GraphicsInDrawOrder(), (List{front, back, icon}));
}

// Each entry carries an index into the clip list, or -1 when nothing clips it, and each clip names
// its parent clip in the same way. Nested masks are therefore found by following the parents until
// -1.
TEST_F(CanvasTest, TheDrawListGivesEachGraphicTheMasksOverIt) {
    Canvas* canvas = MakeCanvas();
    auto image = [](const char* name, engine::Transform* parent) {
        return MakeRect(name, parent)->gameObject()->AddComponent<engine::Image>();
    };
    engine::Image* outer = image("outer", canvas->transform());
    auto* outerMask = outer->gameObject()->AddComponent<engine::Mask>();
    engine::Image* inner = image("inner", outer->transform());
    auto* innerMask = inner->gameObject()->AddComponent<engine::Mask>();
    // Hiding the mask's graphic must not remove it: the entry stays with drawn set to false, and
    // its shape still clips what lies below.
    innerMask->SetShowMaskGraphic(false);
    engine::Image* deep = image("deep", inner->transform());
    engine::Image* beside = image("beside", outer->transform());
    // A mask whose object has no enabled graphic clips nothing.
    engine::Image* unshaped = image("unshaped", canvas->transform());
    unshaped->gameObject()->AddComponent<engine::Mask>();
    unshaped->SetEnabled(false);
    engine::Image* free = image("free", unshaped->transform());
    // Nor does a disabled one; a text's shape clips as an image's does.
    engine::Image* off = image("off", canvas->transform());
    off->gameObject()->AddComponent<engine::Mask>()->SetEnabled(false);
    engine::Image* underOff = image("underOff", off->transform());
    auto* label = MakeRect("label", canvas->transform())->gameObject()->AddComponent<engine::Text>();
    auto* labelMask = label->gameObject()->AddComponent<engine::Mask>();
    engine::Image* underLabel = image("underLabel", label->transform());

    Canvas::DrawList list;
    list.clips.push_back({});  // the list is filled afresh
    canvas->CollectDrawList(list);
    struct Seen {
        const engine::Graphic* graphic;
        int clip;
        bool drawn;
        // Compares all three fields, which lets the whole list be checked with one vector
        // comparison.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (const auto& e : list.entries)
        seen.push_back({e.graphic, e.clip, e.drawn});
    // A mask's own graphic is clipped by the masks above it, not by itself, so outer has -1 and
    // inner has 0. beside returns to 0, since the inner clip ends with its subtree. The unshaped
    // and disabled masks add no clip, so the label's clip gets index 2.
    EXPECT_EQ(seen, (std::vector<Seen>{{outer, -1, true},
                                       {inner, 0, false},
                                       {deep, 1, true},
                                       {beside, 0, true},
                                       {free, -1, true},
                                       {off, -1, true},
                                       {underOff, -1, true},
                                       {label, -1, true},
                                       {underLabel, 2, true}}));
    // Fatal on failure, because the checks below index up to 2.
    ASSERT_EQ(list.clips.size(), 3u);
    EXPECT_EQ(list.clips[0].mask, outerMask);
    EXPECT_EQ(list.clips[0].shape, outer);
    EXPECT_EQ(list.clips[0].parent, -1);
    EXPECT_EQ(list.clips[1].mask, innerMask);
    EXPECT_EQ(list.clips[1].shape, inner);
    // deep uses clip 1, whose parent is 0, so it is limited by both masks although its entry names
    // only the nearest.
    EXPECT_EQ(list.clips[1].parent, 0);
    EXPECT_EQ(list.clips[2].mask, labelMask);
    EXPECT_EQ(list.clips[2].shape, label);
    // The graphics are those the canvas draws, in the same order.
    std::vector<engine::Graphic*> graphics;
    for (const auto& e : list.entries)
        graphics.push_back(e.graphic);
    EXPECT_EQ(graphics, canvas->GraphicsInDrawOrder());
}

TEST_F(CanvasTest, CanvasWithoutARectTransformIsReported) {
    engine::LogCapture log;
    GameObject::Create("plain")->AddComponent<Canvas>();
    EXPECT_EQ(log.Count("Canvas on plain needs a RectTransform"), 1);
    Canvas::ForceUpdateCanvases();  // and is left alone
}

// Builds the chain canvas, outer, middle, inner with an image at the end and no groups at all;
// each test adds groups where it needs them.
class CanvasGroupTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        // The base fixture has to be set up before a canvas is made in it.
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        outer = MakeRect("outer", canvas->transform());
        middle = MakeRect("middle", outer);
        inner = MakeRect("inner", middle);
        image = inner->gameObject()->AddComponent<engine::Image>();
    }
    CanvasGroup* Group(RectTransform* rect) {
        return rect->gameObject()->AddComponent<CanvasGroup>();
    }

    RectTransform* outer = nullptr;
    RectTransform* middle = nullptr;
    RectTransform* inner = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(CanvasGroupTest, AlphaMultipliesUpToAGroupThatIgnoresItsParents) {
    CanvasGroup* a = Group(outer);
    CanvasGroup* b = Group(middle);
    a->SetAlpha(0.5f);
    b->SetAlpha(0.4f);
    image->SetColor({1, 1, 1, 0.5f});
    // 0.5 * 0.4 gives 0.2 from the groups. The image's colour alpha of 0.5 brings that to 0.1, and
    // the tint set next halves it again to 0.05.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.2f);
    EXPECT_FLOAT_EQ(image->drawAlpha(), 0.1f);
    image->SetTint({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(image->drawAlpha(), 0.05f);

    b->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.4f);
    // Its request to ignore parents lapses along with its alpha, so the walk reaches the outer
    // group again and returns 0.5 rather than 1.
    b->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.5f);

    // Values outside 0 to 1 are clamped without complaint; NaN has no nearest bound, so that case
    // is logged and alpha reads 0.
    a->SetAlpha(3);
    EXPECT_FLOAT_EQ(a->alpha(), 1);
    a->SetAlpha(-1);
    EXPECT_FLOAT_EQ(a->alpha(), 0);
    engine::LogCapture log;
    a->SetAlpha(NAN);
    EXPECT_FLOAT_EQ(a->alpha(), 0);
    EXPECT_EQ(log.Count("alpha is not a number"), 1);
}

TEST_F(CanvasGroupTest, FlagsMustHoldInEveryGroupUpToOneThatIgnoresItsParents) {
    // Both flags are given the same values, so one table covers interaction and raycasts. Ignoring
    // parents cuts off only the groups above: in the last case the middle group's own false still
    // counts.
    struct Case {
        const char* name;
        bool outerFlag, middleFlag, middleIgnoresParents;
        bool expected;
    } cases[] = {
        {"all on", true, true, false, true},
        {"outer off", false, true, false, false},
        {"middle off", true, false, false, false},
        {"outer off, middle ignores it", false, true, true, true},
        {"middle off and ignoring", true, false, true, false},
    };
    CanvasGroup* a = Group(outer);
    CanvasGroup* b = Group(middle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->SetInteractable(c.outerFlag);
        a->SetBlocksRaycasts(c.outerFlag);
        b->SetInteractable(c.middleFlag);
        b->SetBlocksRaycasts(c.middleFlag);
        b->SetIgnoreParentGroups(c.middleIgnoresParents);
        EXPECT_EQ(CanvasGroup::GroupsAllowInteraction(inner), c.expected);
        EXPECT_EQ(CanvasGroup::GroupsBlockRaycasts(inner), c.expected);
    }
    // Looks from the canvas itself, which has no group on it or above it, so the answer is the
    // default of allowed; groups further down have no say.
    EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(outer->parent()));
}

}  // namespace
