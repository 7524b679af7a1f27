/*
 * Checks that a scroll rect's normalised positions and the placement of its content agree in both
 * directions. Setting a position moves the content rectangle, which the tests read back as
 * world-space corners. Reading a position works from where the content sits now, so content moved
 * by hand shows up as well. The fixture builds the viewport, the component and the content in that
 * order, and the tests then move, resize or replace the content.
 */
#include "engine/ui/ui_scroll_rect.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"

#include "support/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector3;
using uitest::ExpectNear;
using uitest::MakeBox;
using uitest::WorldBox;

// A 200 x 100 viewport with its lower-left corner at (30, 40) in world space, and a 1000 x 300
// content inside it.
class ScrollRectTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        view = MakeBox("view", nullptr, 0, 0, 200, 100);
        view->SetPosition({30, 40, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeBox("content", view, 0, 0, 1000, 300);
        scroll->SetContent(content);
    }

    RectTransform* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionsPlaceTheContentEdges) {
    struct Case {
        float horizontal, vertical;
        Vector3 bottomLeft;
    };
    // The view spans (30, 40) to (230, 140) in world space.
    const Case cases[] = {
        {0, 0, {30, 40, 0}},
        {1, 1, {230 - 1000, 140 - 300, 0}},
        {0.5f, 0.25f, {30 - 400, 40 - 50, 0}},
    };
    for (const Case& c : cases) {
        scroll->SetHorizontalNormalizedPosition(c.horizontal);
        scroll->SetVerticalNormalizedPosition(c.vertical);
        ExpectNear(WorldBox(content).first, c.bottomLeft);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.horizontal, 1e-5f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.vertical, 1e-5f);
    }
}

TEST_F(ScrollRectTest, ReadsWhereTheContentWasMovedAndClampsWhatIsSet) {
    // Moved by hand past the right end.
    content->SetAnchoredPosition({-1000, 0});
    // A shift of 1000 over the hidden 800 reads as 1.25: reading is not clamped, while the setter
    // limits 3 to 1 and -1 to 0.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.25f, 1e-5f);
    scroll->SetHorizontalNormalizedPosition(3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    scroll->SetHorizontalNormalizedPosition(-1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5f);

    engine::LogCapture log;
    scroll->SetVerticalNormalizedPosition(0.5f);
    // A NaN is dropped with one warning, so the 0.5 set before it must survive.
    scroll->SetVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a number"), 1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, SmallContentSitsAtTheLowerEdge) {
    // Nothing is hidden now: 150 is less than the view's 200 and 100 equals its height, so setting
    // 1 has no range to scroll through.
    content->SetSizeDelta({150, 100});
    scroll->SetHorizontalNormalizedPosition(1);
    scroll->SetVerticalNormalizedPosition(1);
    ExpectNear(WorldBox(content).first, {30, 40, 0});
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
    // Moved left of the lower edge it reads as the far end.
    content->SetAnchoredPosition({-20, 0});
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ContentUnderAScaledHolderAndASeparateViewport) {
    // The scroll view's own rectangle is elsewhere; the viewport decides.
    RectTransform* outer = MakeBox("outer", nullptr, 0, 0, 600, 600);
    outer->SetPosition({-500, 0, 0});
    auto* outerScroll = outer->gameObject()->AddComponent<ScrollRect>();
    // Until a viewport is set, the component's own rectangle serves as the view.
    EXPECT_EQ(outerScroll->viewRect(), outer);
    outerScroll->SetViewport(view);
    EXPECT_EQ(outerScroll->viewRect(), view);

    // 500 x 150 content drawn at twice its size.
    RectTransform* holder = MakeBox("holder", view, 0, 0, 200, 100);
    holder->SetLocalScale({2, 2, 1});
    RectTransform* small = MakeBox("small", holder, 0, 0, 500, 150);
    outerScroll->SetContent(small);
    outerScroll->SetHorizontalNormalizedPosition(1);
    outerScroll->SetVerticalNormalizedPosition(1);
    // At (1, 1) the upper-right corners meet. The scale has to count: 500 x 150 doubled covers
    // 1000 x 300 in world space.
    ExpectNear(WorldBox(small).second, {230, 140, 0});
    EXPECT_NEAR(outerScroll->horizontalNormalizedPosition(), 1, 1e-5f);

    // Without content nothing moves and the positions read 0.
    outerScroll->SetContent(nullptr);
    outerScroll->SetHorizontalNormalizedPosition(0);
    ExpectNear(WorldBox(small).second, {230, 140, 0});
    EXPECT_EQ(outerScroll->horizontalNormalizedPosition(), 0);
}

}  // namespace
