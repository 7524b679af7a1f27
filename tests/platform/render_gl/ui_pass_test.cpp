// The UI pass drawn offscreen: images plain, filled, sliced and tiled, sprite shapes, texts in
// their layout cells, sibling order, canvas-group alpha, masks and the camera stack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_text.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Rect;
using engine::World;
using rendertest::Bright;

// The bounds are tight on purpose: the sky is bluish, and blue blended with something else must
// not pass for the image's own colour.
bool Blue(Color32 c) {
    return c.b > 200 && c.r < 40 && c.g < 40;
}
bool Black(Color32 c) {
    return c.r < 30 && c.g < 30 && c.b < 30;
}
bool Green(Color32 c) {
    return c.g > 200 && c.r < 40 && c.b < 40;
}

class UiPassTest : public rendertest::RenderTest {
  protected:
    // The box is placed from the parent's lower-left corner. For a child of the canvas that is the
    // screen pixel; for a child of another image the parent's position has to be taken off first.
    Image* MakeImage(const char* name, engine::Transform* parent, Rect box, Color color) {
        auto* image = MakeBox(name, parent, box.x, box.y, box.width, box.height)
                          ->gameObject()
                          ->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(UiPassTest, AFilledImageShowsOnlyItsFilledPart) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        // Sample points (fractions of the image) inside and outside the fill.
        engine::Vector2 filled, empty;
    };
    using M = Image::FillMethod;
    // The last two rows differ only in direction and swap their sample points, so a fill that
    // ignored the clockwise flag would fail one of them.
    const std::vector<Case> cases = {
        {M::Horizontal, 0, 0.5f, true, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {M::Horizontal, 1, 0.5f, true, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {M::Vertical, 0, 0.5f, true, {0.5f, 0.25f}, {0.5f, 0.75f}},
        {M::Radial360, 2, 0.25f, true, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {M::Radial360, 2, 0.25f, false, {0.25f, 0.75f}, {0.75f, 0.75f}},
    };
    for (const Case& c : cases) {
        // The image covers the whole screen, so one left over from the case before would hide the
        // empty part of this one.
        World::Reset();
        engine::RectTransform* canvas = MakeCanvas();
        Image* image = MakeImage("Fill", canvas, {0, 0, kWidth, kHeight}, Color::blue());
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        auto frame = Frame();
        // The image is as large as the screen, so fractions map straight to pixels: (0.25, 0.5) is
        // (40, 60).
        auto at = [&](engine::Vector2 f) {
            return At(frame, static_cast<int>(f.x * kWidth), static_cast<int>(f.y * kHeight));
        };
        const std::string label = std::to_string(static_cast<int>(c.method)) + "/" +
                                  std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
        EXPECT_TRUE(Blue(at(c.filled))) << label;
        EXPECT_FALSE(Blue(at(c.empty))) << label;
    }
}

TEST_F(UiPassTest, TextIsDrawnInsideItsLayoutCells) {
    engine::RectTransform* canvas = MakeCanvas();
    // A black backdrop, so that a bright pixel can come only from a glyph and not from the sky.
    MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
    auto* text =
        MakeBox("Label", canvas, 10, 40, 140, 40)->gameObject()->AddComponent<engine::Text>();
    text->SetText("HELLO");
    text->SetFontSize(30);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto frame = Frame();

    // The laid-out characters, in screen pixels (the label's space starts at its corner).
    const engine::TextLayout& layout = text->layout();
    // Asserted because the next line reads the first line's rectangle. The text must fit on one
    // line for that rectangle to hold all five characters.
    ASSERT_EQ(layout.lines.size(), 1u);
    Rect line = layout.lines[0].rect;
    Rect onScreen(10 + line.x, 40 + line.y, line.width, line.height);
    const int inside = Count(frame, onScreen, Bright);
    EXPECT_GT(inside, 100) << "glyph pixels";
    const int everywhere = Count(frame, Rect(0, 0, kWidth, kHeight), Bright);
    // Equal counts mean that no glyph pixel lies outside the line's rectangle: a single stray
    // pixel would make the first count larger.
    EXPECT_EQ(everywhere, inside) << "nothing drawn outside the layout";
    // Each of the five characters has ink in its own cell.
    for (int i = 0; i < 5; ++i) {
        Rect cell = layout.characters[static_cast<size_t>(i)];
        EXPECT_GT(Count(frame, Rect(10 + cell.x, 40 + cell.y, cell.width, cell.height), Bright), 10)
            << i;
    }
}

// Under covers x from 0 to 100 and Over from 50 to 150, so x = 25 shows the first alone and x = 75
// lies in both. The group has no image of its own; its alpha must reach the white child below it.
TEST_F(UiPassTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFadeTheirSubtree) {
    engine::RectTransform* canvas = MakeCanvas();
    MakeImage("Under", canvas, {0, 0, 100, 100}, Color::black());
    MakeImage("Over", canvas, {50, 0, 100, 100}, Color::blue());
    engine::RectTransform* group = MakeBox("Group", canvas, 0, 100, kWidth, 20);
    group->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Faded", group, {0, 0, kWidth, 20}, Color::white());
    auto frame = Frame();
    EXPECT_TRUE(Black(At(frame, 25, 50)));
    EXPECT_TRUE(Blue(At(frame, 75, 50))) << "the later sibling covers the earlier";
    // Half white over the sky: lighter than the sky's darkest channel, not white.
    Color32 faded = At(frame, 80, 110);
    // This pixel is right of Over, which ends at x = 150, and below the group's strip, which
    // starts at y = 100, so it is bare sky.
    Color32 sky = At(frame, 155, 90);
    EXPECT_GT(faded.r, sky.r);
    EXPECT_LT(faded.r, 250);
}

TEST_F(UiPassTest, SpritesWithoutArtAreShapesChosenByName) {
    engine::RectTransform* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
    MakeImage("Coin", canvas, {10, 10, 60, 60}, Color::white())
        ->SetSprite(engine::Resources::LoadSprite("MoneyIcon"));
    MakeImage("Panel", canvas, {90, 10, 60, 60}, Color::white())
        ->SetSprite(engine::Resources::LoadSprite("Card"));
    MakeImage("Plain", canvas, {50, 80, 60, 30}, Color::white());
    auto frame = Frame();
    EXPECT_TRUE(Bright(At(frame, 40, 40))) << "circle centre";
    EXPECT_FALSE(Bright(At(frame, 12, 12))) << "circle corner";
    EXPECT_TRUE(Bright(At(frame, 120, 40))) << "rounded box centre";
    EXPECT_TRUE(Bright(At(frame, 120, 12))) << "rounded box edge";
    EXPECT_FALSE(Bright(At(frame, 91, 11))) << "rounded box corner";
    EXPECT_TRUE(Bright(At(frame, 51, 81))) << "no sprite: a plain rectangle";
}

TEST_F(UiPassTest, AMaskShowsItsChildrenInsideItsShapeAndACutOutOutside) {
    struct Case {
        bool cutOut, showMaskGraphic;
        // In the circle and the child, in the circle only, in the child only.
        Color both, circleOnly, childOnly;
    };
    const Color none = Color::black(), red = Color::red(), blue = Color::blue();
    // A mask keeps the child inside the circle, a cut-out keeps it outside. Where the child is
    // clipped away in the circle, the mask's own red shows if its graphic is on, and otherwise the
    // black backdrop.
    const std::vector<Case> cases = {
        {false, true, blue, red, none},
        {false, false, blue, none, none},
        {true, true, red, red, blue},
        {true, false, none, none, blue},
    };
    for (const Case& c : cases) {
        World::Reset();
        engine::RectTransform* canvas = MakeCanvas();
        MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
        // A circle about the screen's middle; the child covers the screen's left half.
        Image* shape = MakeImage("Shape", canvas, {50, 30, 60, 60}, Color::red());
        shape->SetSprite(engine::Resources::LoadSprite("Dot"));
        auto* mask = shape->gameObject()->AddComponent<engine::Mask>();
        mask->SetCutOut(c.cutOut);
        mask->SetShowMaskGraphic(c.showMaskGraphic);
        // The child's position is relative to the mask at (50, 30), so (-50, -30) puts it at the
        // screen's corner; it covers x from 0 to 80.
        MakeImage("Child", shape->transform(), {-50, -30, kWidth / 2, kHeight}, Color::blue());
        // Drawn after the mask, outside it: clipped by nothing.
        MakeImage("After", canvas, {0, 110, kWidth, 10}, Color::green());
        auto frame = Frame();
        const std::string label = std::string(c.cutOut ? "cut-out" : "mask") +
                                  (c.showMaskGraphic ? ", shown" : ", hidden");
        // Converts the wanted colour to bytes and allows less than 30 of difference on each
        // channel. Alpha is not compared.
        auto expect = [&](int x, int y, Color want, const char* where) {
            const Color32 seen = At(frame, x, y), w(want);
            EXPECT_TRUE(std::abs(seen.r - w.r) < 30 && std::abs(seen.g - w.g) < 30 &&
                        std::abs(seen.b - w.b) < 30)
                << label << ", " << where << ": " << int(seen.r) << " " << int(seen.g) << " "
                << int(seen.b);
        };
        expect(70, 60, c.both, "in the circle and the child");
        expect(90, 60, c.circleOnly, "in the circle only");
        expect(10, 60, c.childOnly, "in the child only");
        // (51, 31) is about 41 from the circle's centre (80, 60), beyond the radius of 30. A mask
        // that clipped by its rectangle instead of its shape would treat this point as inside the
        // circle.
        expect(51, 31, c.childOnly, "in the circle's box, outside the circle");
        expect(150, 60, none, "in neither");
        // The strip must be complete, 160 * 10 pixels. A clip left on after the mask's children
        // were drawn would cut it, as the circle ends at y = 90.
        EXPECT_EQ(Count(frame, {0, 110, kWidth, 10}, Green), kWidth * 10) << label;
    }
}

TEST_F(UiPassTest, NestedMasksIntersectAndEachClipsOnlyItsOwnChildren) {
    struct Case {
        bool innerCutOut;
        // Where the grandchild shows, in screen pixels, and how many pixels it and the strip
        // cover together.
        std::vector<Rect> shown;
        // Counted over the whole screen, so a pixel drawn outside the shown rectangles is noticed
        // too. Without the cut-out, the strip at y = 90 lies above the grandchild's area and adds
        // its 80 * 5 pixels: 2400 + 400 = 2800. With it, the strip lies on top of the grandchild's
        // area and adds nothing: 3200 + 800 = 4000.
        int covered;
    };
    // The outer mask is [20, 100] x [20, 100], the inner one [60, 140] x [0, 80]; the strip
    // [20, 100] x [90, 95] once clipped.
    const std::vector<Case> cases = {
        {false, {{60, 20, 40, 60}}, 40 * 60 + 80 * 5},
        {true, {{20, 20, 40, 80}, {60, 80, 40, 20}}, 40 * 80 + 40 * 20},
    };
    // In the cut-out case the green strip is painted over part of the blue area, so either colour
    // counts as covered.
    auto blueOrGreen = [](Color32 c) { return Blue(c) || Green(c); };
    for (const Case& c : cases) {
        World::Reset();
        engine::RectTransform* canvas = MakeCanvas();
        MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
        Image* outer = MakeImage("Outer", canvas, {20, 20, 80, 80}, Color::white());
        outer->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        // Placed relative to the outer mask at (20, 20), so (40, -20) is the screen position (60,
        // 0). The two masks overlap only in part, which makes the intersection differ from both.
        Image* inner = MakeImage("Inner", outer->transform(), {40, -20, 80, 80}, Color::white());
        auto* innerMask = inner->gameObject()->AddComponent<engine::Mask>();
        innerMask->SetShowMaskGraphic(false);
        innerMask->SetCutOut(c.innerCutOut);
        // Moved back by the inner mask's 60, so it covers the whole screen, and what is seen of it
        // depends on the two masks alone.
        MakeImage("Deep", inner->transform(), {-60, 0, kWidth, kHeight}, Color::blue());
        // After the inner mask, inside the outer one only: a strip across the whole screen.
        MakeImage("Sibling", outer->transform(), {-20, 70, kWidth, 5}, Color::green());
        auto frame = Frame();
        for (const Rect& r : c.shown)
            EXPECT_EQ(Count(frame, r, blueOrGreen), r.width * r.height) << c.innerCutOut;
        EXPECT_EQ(Count(frame, {0, 0, kWidth, kHeight}, blueOrGreen), c.covered)
            << c.innerCutOut;
        // Together with the next check this shows that the strip's green is complete within the
        // outer mask and appears nowhere else: the outer mask clips it, and the inner one, whose
        // subtree is over, does not.
        EXPECT_EQ(Count(frame, {0, 0, kWidth, kHeight}, Green), 80 * 5) << c.innerCutOut;
        EXPECT_EQ(Count(frame, {20, 90, 80, 5}, Green), 80 * 5) << c.innerCutOut;
    }
}

// Whether each pixel of the box is bright.
std::vector<bool> BrightPixels(const render_gl::Pixels& frame, Rect box) {
    std::vector<bool> out;
    // Goes row by row from the bottom and leaves out the far edges, so a box of 12 x 12 gives 144
    // values in a fixed order, and boxes of equal size can be compared value by value.
    for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x)
            out.push_back(Bright(testsupport::PixelAt(frame, x, y)));
    return out;
}

TEST_F(UiPassTest, ASlicedImageKeepsItsCornersAtAnySize) {
    // Registered before the sprite is loaded, so that the sprite has the size and borders given
    // here; the loop registers it again after each reset.
    engine::Resources::Register("Frame", {{"size", {40, 40}}, {"border", {12, 12, 12, 12}}});
    const engine::SpriteRef sprite = engine::Resources::LoadSprite("Frame");
    constexpr int kBorder = 12;
    // The sprite at its own size shows the corners as they are.
    std::vector<std::vector<bool>> corners;
    // The sprite's own size must come first, as its corners become the pattern for the others. The
    // smallest size, 30, still has room for both borders of 12 with 6 between them; any size below
    // 24 would shrink the corners and the comparison would no longer hold.
    const std::vector<engine::Vector2> sizes = {{40, 40}, {30, 30}, {70, 40}, {150, 110}};
    for (engine::Vector2 size : sizes) {
        World::Reset();
        engine::Resources::Register("Frame", {{"size", {40, 40}}, {"border", {12, 12, 12, 12}}});
        engine::RectTransform* canvas = MakeCanvas();
        MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
        Image* image = MakeImage("Sliced", canvas, {5, 5, size.x, size.y}, Color::white());
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
        auto frame = Frame();
        // The lower-left corners of the right and upper boxes: for a size of 30 they start at 5 +
        // 30 - 12 = 23.
        const float x1 = 5 + size.x - kBorder, y1 = 5 + size.y - kBorder;
        const std::vector<Rect> boxes = {
            {5, 5, kBorder, kBorder}, {x1, 5, kBorder, kBorder}, {5, y1, kBorder, kBorder},
            {x1, y1, kBorder, kBorder}};
        const std::string label = std::to_string(int(size.x)) + " x " + std::to_string(int(size.y));
        for (size_t i = 0; i < boxes.size(); ++i) {
            const std::vector<bool> seen = BrightPixels(frame, boxes[i]);
            // During the first size the list is still filling, so the four corners are stored;
            // from the second size on it is full and they are compared.
            if (corners.size() < boxes.size())
                corners.push_back(seen);
            else
                EXPECT_EQ(seen, corners[i]) << label << ", corner " << i;
        }
        // Equal corners alone would also come from a plain rectangle. A dark corner pixel with a
        // bright middle and bright edges shows that the shape is rounded and that the stretched
        // pieces join the corners without a gap.
        EXPECT_FALSE(Bright(At(frame, 5, 5))) << label << ": the corner is rounded";
        EXPECT_TRUE(Bright(At(frame, 5 + size.x / 2, 5 + size.y / 2))) << label << ": middle";
        EXPECT_TRUE(Bright(At(frame, 5, 5 + size.y / 2))) << label << ": left edge";
        EXPECT_TRUE(Bright(At(frame, 5 + size.x / 2, 5 + size.y - 1))) << label << ": top edge";
    }
}

// Tiles of 20 in an image of 90 x 40 make two rows of four whole columns, and a fifth column cut
// at half its width.
TEST_F(UiPassTest, ATiledImageRepeatsItsSpriteAtItsOwnSizeAndCutsTheLast) {
    engine::Resources::Register("Dot", {{"size", {20, 20}}});
    engine::RectTransform* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
    Image* image = MakeImage("Tiled", canvas, {0, 0, 90, 40}, Color::white());
    image->SetSprite(engine::Resources::LoadSprite("Dot"));
    image->SetType(Image::Type::Tiled);
    auto frame = Frame();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row) {
            const int x = 20 * column, y = 20 * row;
            // The middle of a tile is inside its dot, and the pixel near its corner is about 12.7
            // from that middle, beyond the radius of 10. One dot stretched over the image would
            // fail this pattern.
            EXPECT_TRUE(Bright(At(frame, x + 10, y + 10))) << column << ", " << row;
            EXPECT_FALSE(Bright(At(frame, x + 1, y + 1))) << column << ", " << row;
        }
    // The last column shows the left half of its dot.
    EXPECT_TRUE(Bright(At(frame, 85, 10)));
    // The cut column keeps the scale of the others: its corner is dark as in a whole tile, and the
    // half dot is not squeezed into the 10 pixels. Past x = 90 nothing is drawn.
    EXPECT_FALSE(Bright(At(frame, 81, 1)));
    EXPECT_FALSE(Bright(At(frame, 95, 10)));
}

TEST_F(UiPassTest, AnOverlayCameraOfTheStackDrawsItsCanvasesOverTheBaseCamerasOnes) {
    engine::Camera* base = MakeCamera();
    auto* overlayObject = engine::GameObject::Create("Overlay Camera");
    overlayObject->transform()->SetPosition({0, 0, -5});
    auto* overlay = overlayObject->AddComponent<engine::Camera>();
    overlay->SetRenderType(engine::Camera::RenderType::Overlay);
    // Sorted by depth alone, the base camera's canvas would come last.
    overlay->SetDepth(-1);
    base->cameraStack().emplace_back(overlay);
    // MakeCanvas gives a canvas over the screen, which is then tied to a camera. Both camera
    // canvases are filled completely, so the pixel in the middle shows the colour of whichever is
    // drawn last.
    auto cameraCanvas = [&](const char* name, engine::Camera* camera, Color color) {
        engine::RectTransform* canvas = MakeCanvas();
        canvas->gameObject()->SetName(name);
        auto* c = canvas->gameObject()->GetComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        c->SetPlaneDistance(10);
        MakeImage("Fill", canvas, {0, 0, kWidth, kHeight}, color);
    };
    cameraCanvas("Base", base, Color::black());
    cameraCanvas("OverlayCanvas", overlay, Color::blue());
    // This canvas has no camera, so it must come after those of both cameras, in the stack or out
    // of it.
    engine::RectTransform* screen = MakeCanvas();
    MakeImage("Top", screen, {0, 0, 20, 20}, Color::green());
    auto frame = Frame();
    EXPECT_TRUE(Blue(At(frame, 80, 60))) << "the overlay camera's canvas over the base's";
    EXPECT_TRUE(Green(At(frame, 10, 10))) << "screen overlays over every camera";

    // Out of the stack, the camera's canvas goes back to its place among the others.
    base->cameraStack().clear();
    // Nothing but the stack has changed. The overlay camera's depth of -1 now counts, its blue
    // canvas is drawn first, and the base camera's black one covers it.
    frame = Frame();
    EXPECT_TRUE(Black(At(frame, 80, 60)));
    EXPECT_TRUE(Green(At(frame, 10, 10)));
}

}  // namespace
