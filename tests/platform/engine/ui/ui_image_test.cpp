/*
 * Checks how an image limits its fill settings and derives its size and drawn rectangle from a
 * sprite. Each test starts with a fresh image, without a sprite, on a rectangle stretched between
 * anchors, and the sizing tests later replace that stretch with a fixed size. Bad fill values are
 * replaced rather than refused, and the log is counted to show which of them are reported.
 */
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "support/ui_fixture.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Sprite;
using uitest::ExpectNear;
using uitest::MakeRect;

class ImageTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The anchors span 0.2 to 0.8 of the canvas, so with zero offsets the width is 0.6 * 1000
        // = 600.
        rect = MakeRect("image", MakeCanvas()->transform(),
                        {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        image = rect->gameObject()->AddComponent<Image>();
    }
    static engine::SpriteRef MakeSprite(float width, float height) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "icon";
        sprite->size = {width, height};
        return sprite;
    }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountIsClampedToTheUnitRange) {
    engine::LogCapture log;
    // Infinity clamps to 1 like any large value, but NaN cannot be ordered and becomes 0. The
    // single log entry shows that plain clamping is silent.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0},    {1.5f, 1}, {0, 0},
                                             {1, 1},       {INFINITY, 1}, {NAN, 0}};
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_FLOAT_EQ(image->fillAmount(), kept) << given;
    }
    EXPECT_EQ(log.Count("fill amount is not a number; using 0"), 1);
}

TEST_F(ImageTest, FillOriginMustExistForTheMethod) {
    engine::LogCapture log;
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(3);
    EXPECT_EQ(image->fillOrigin(), 3);
    // Origin 3 was valid for the radial method, so the change of method itself has to reset it.
    image->SetFillMethod(Image::FillMethod::Horizontal);  // has only origins 0 and 1
    EXPECT_EQ(image->fillOrigin(), 0);
    // Moves the origin off 0 first, so that the fallback to 0 on the next line can be seen.
    image->SetFillOrigin(1);
    image->SetFillOrigin(2);
    EXPECT_EQ(image->fillOrigin(), 0);
    EXPECT_EQ(log.Count("fill origin 2 does not exist for this fill method; using 0"), 1);
}

TEST_F(ImageTest, NativeSizeComesFromTheSprite) {
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_FLOAT_EQ(rect->rect().width, 600);
    image->SetSprite(MakeSprite(64, 32));
    image->SetNativeSize();
    // The anchors have to meet, otherwise the stretch between them would be added to the sprite's
    // size.
    ExpectNear(rect->anchorMax(), rect->anchorMin());
    EXPECT_FLOAT_EQ(rect->rect().width, 64);
    EXPECT_FLOAT_EQ(rect->rect().height, 32);
}

TEST_F(ImageTest, PreservedAspectFitsTheSpriteInsideTheRectangleByThePivot) {
    // Bringing the anchors together makes the size delta the full size, 200 by 100.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({200, 100});
    image->SetSprite(MakeSprite(50, 50));
    auto expectRect = [](Rect actual, Rect expected) {
        EXPECT_FLOAT_EQ(actual.x, expected.x);
        EXPECT_FLOAT_EQ(actual.y, expected.y);
        EXPECT_FLOAT_EQ(actual.width, expected.width);
        EXPECT_FLOAT_EQ(actual.height, expected.height);
    };
    expectRect(image->drawRect(), Rect(-100, -50, 200, 100));
    image->SetPreserveAspect(true);
    // The 50 by 50 sprite grows by the smaller of 200 / 50 and 100 / 50, to 100 by 100. The spare
    // width of 100 is split by the pivot: at 0.5, x becomes -100 + 50 = -50; at 0, all of it falls
    // on the right.
    expectRect(image->drawRect(), Rect(-50, -50, 100, 100));
    rect->SetPivot({0, 0});
    expectRect(image->drawRect(), Rect(0, 0, 100, 100));
    image->SetType(Image::Type::Sliced);  // sliced images always fill their rectangle
    expectRect(image->drawRect(), Rect(0, 0, 200, 100));
}

}  // namespace
