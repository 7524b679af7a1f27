// The UI pass drawn offscreen: images plain and filled, sprite shapes, texts in their layout
// cells, sibling order and canvas-group alpha.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Rect;
using engine::World;
using rendertest::Bright;

bool Blue(Color32 c) {
    return c.b > 200 && c.r < 40 && c.g < 40;
}
bool Black(Color32 c) {
    return c.r < 30 && c.g < 30 && c.b < 30;
}

class UiPassTest : public rendertest::RenderTest {
  protected:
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
    const std::vector<Case> cases = {
        {M::Horizontal, 0, 0.5f, true, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {M::Horizontal, 1, 0.5f, true, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {M::Vertical, 0, 0.5f, true, {0.5f, 0.25f}, {0.5f, 0.75f}},
        {M::Radial360, 2, 0.25f, true, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {M::Radial360, 2, 0.25f, false, {0.25f, 0.75f}, {0.75f, 0.75f}},
    };
    for (const Case& c : cases) {
        World::Reset();
        engine::RectTransform* canvas = MakeCanvas();
        Image* image = MakeImage("Fill", canvas, {0, 0, kWidth, kHeight}, Color::blue());
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        auto frame = Frame();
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
    MakeImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, Color::black());
    auto* text =
        MakeBox("Label", canvas, 10, 40, 140, 40)->gameObject()->AddComponent<engine::Text>();
    text->SetText("HELLO");
    text->SetFontSize(30);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto frame = Frame();

    // The laid-out characters, in screen pixels (the label's space starts at its corner).
    const engine::TextLayout& layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    Rect line = layout.lines[0].rect;
    Rect onScreen(10 + line.x, 40 + line.y, line.width, line.height);
    const int inside = Count(frame, onScreen, Bright);
    EXPECT_GT(inside, 100) << "glyph pixels";
    const int everywhere = Count(frame, Rect(0, 0, kWidth, kHeight), Bright);
    EXPECT_EQ(everywhere, inside) << "nothing drawn outside the layout";
    // Each of the five characters has ink in its own cell.
    for (int i = 0; i < 5; ++i) {
        Rect cell = layout.characters[static_cast<size_t>(i)];
        EXPECT_GT(Count(frame, Rect(10 + cell.x, 40 + cell.y, cell.width, cell.height), Bright), 10)
            << i;
    }
}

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

}  // namespace
