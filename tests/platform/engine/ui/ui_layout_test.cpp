/*
 * Checks that automatic layout ends in exact sizes and positions: a fitter sizes a rectangle from
 * its text or its group, and a group stacks its children. A test builds a small tree under the
 * canvas made in SetUp, then runs layout at once with ForceRebuildLayoutImmediate on one
 * rectangle, or through World::Step for the canvases. The expected numbers rest on the label
 * metrics at font size 20. The longest test asks the reverse, when no rebuild happens, by
 * displacing a child and looking whether the next step puts it back.
 */
#include "engine/ui/ui_layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_content_size_fitter.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_text.h"
#include "support/ui_fixture.h"

namespace {

using engine::ContentSizeFitter;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector3;
using uitest::ExpectNear;
using uitest::MakeBox;
using uitest::MakeRect;
using uitest::WorldBox;

using Fit = ContentSizeFitter::FitMode;

class LayoutTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas()->transform();
    }
    // A label of font size 20 (11 units a character, 24 a line) that fits its text.
    Text* Label(const std::string& name, engine::Transform* parent, const std::string& content,
                Fit horizontal, Fit vertical) {
        // The 100 x 10 start matches no fitted height or width expected here, so an axis still at
        // 100 or 10 shows that the fitter left it alone.
        RectTransform* rect = MakeBox(name, parent, 0, 0, 100, 10);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(content);
        auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(horizontal);
        fitter->SetVerticalFit(vertical);
        return text;
    }
    static engine::Vector2 Size(const Text* text) { return text->rectTransform()->rect().size(); }

    engine::Transform* canvas = nullptr;
};

TEST_F(LayoutTest, FitterTakesTheTextsPreferredSize) {
    Text* both = Label("both", canvas, "Hello", Fit::PreferredSize, Fit::PreferredSize);
    // Width stays at 100, which holds 9 characters of 11 units. "hello world" would need 121, so
    // each word gets its own line: 3 lines of 24 make the 72 expected after the step.
    Text* wrapped =
        Label("wrapped", canvas, "hello world again", Fit::Unconstrained, Fit::PreferredSize);
    Text* none = Label("none", canvas, "Hello", Fit::Unconstrained, Fit::Unconstrained);
    LayoutRebuilder::ForceRebuildLayoutImmediate(both->rectTransform());
    ExpectNear(Size(both), {55, 24});
    ExpectNear(Size(wrapped), {100, 10});  // not rebuilt yet

    // Every frame the canvases rebuild their layout.
    engine::World::Step();
    ExpectNear(Size(wrapped), {100, 72});
    ExpectNear(Size(none), {100, 10});
    // The width follows the longest line, "there" at 5 x 11 = 55, and the height counts both
    // lines, 2 x 24 = 48.
    both->SetText("Hi\nthere");
    engine::World::Step();
    ExpectNear(Size(both), {55, 48});
}

struct AlignmentCase {
    TextAnchor alignment;
    Vector3 firstBottomLeft, secondBottomLeft;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* group = MakeBox("group", canvas, 0, 0, 200, 300);
    auto* layout = group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected positions below show.
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(5);
    // The group overrides the anchors and the position (7, 7) given here; of this spec just the 50
    // x 20 size survives the rebuild.
    RectTransform* first =
        MakeRect("first", group, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {7, 7}, {50, 20}});
    // Stretched across the group: the width is 200 - 120 = 80. The group must keep that 80 when it
    // places the child, although the size was given relative to the parent.
    RectTransform* second =
        MakeRect("second", group, {{0, 0}, {1, 0}, {0.2f, 0.8f}, {0, 0}, {-120, 40}});
    // An inactive child takes neither room nor spacing; otherwise the positions and the preferred
    // height below would grow.
    MakeRect("inactive", group)->gameObject()->SetActive(false);

    // Upper left: the top edge is 300 - 30 = 270, so first starts at 270 - 20 = 250 and second at
    // 250 - 5 - 40 = 205. Middle centre: the content is 65 high in 230 free units, so both drop by
    // 165 / 2 = 82.5, and first is inset by 10 + (170 - 50) / 2 = 70. Lower right: second rests on
    // the bottom padding of 40, and first sits at 40 + 40 + 5 = 85.
    const AlignmentCase cases[] = {
        {TextAnchor::UpperLeft, {10, 250, 0}, {10, 205, 0}},
        {TextAnchor::MiddleCenter, {70, 167.5f, 0}, {55, 122.5f, 0}},
        {TextAnchor::LowerRight, {130, 85, 0}, {100, 40, 0}},
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout->SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectNear(WorldBox(first).first, c.firstBottomLeft);
        ExpectNear(WorldBox(second).first, c.secondBottomLeft);
        // Children keep their sizes.
        ExpectNear(second->rect().size(), {80, 40});
    }
    // Across the stack the widest child counts (80), along it the heights add up with one gap
    // between the two children.
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 30 + 80);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 70 + 20 + 5 + 40);
}

// The children must be fitted before the group measures them, and the group must be sized before
// it places them. One call on the group has to do all of this, with no frame step to correct a
// stale size.
TEST_F(LayoutTest, FittedGroupSeesItsFittedChildrenInOneRebuild) {
    RectTransform* group = MakeBox("group", canvas, 100, 100, 10, 10);
    auto* layout = group->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetPadding({5, 5, 5, 5});
    layout->SetSpacing(10);
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(Fit::PreferredSize);
    fitter->SetVerticalFit(Fit::PreferredSize);
    Text* a = Label("a", group, "ab", Fit::PreferredSize, Fit::PreferredSize);
    Text* b = Label("b", group, "abcd", Fit::PreferredSize, Fit::PreferredSize);

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // "ab" is 2 x 11 = 22 wide and "abcd" 44; the height is one line of 24 plus 5 above and 5
    // below. The second label then starts at 100 + 5 + 22 + 10 = 137.
    ExpectNear(group->rect().size(), {5 + 22 + 10 + 44 + 5, 34});
    ExpectNear(WorldBox(a->rectTransform()).first, {105, 105, 0});
    ExpectNear(WorldBox(b->rectTransform()).first, {137, 105, 0});
    ExpectNear(WorldBox(b->rectTransform()).second, {181, 129, 0});
}

// A laid-out column of two fitted labels; a rebuild puts "first" back where the column places it.
struct Column {
    RectTransform* group;
    engine::VerticalLayoutGroup* layout;
    ContentSizeFitter* fitter;
    Text* first;
    Text* second;
};

// One edit that must trigger a rebuild; the name labels a failure in the trace.
struct ChangeCase {
    const char* what;
    std::function<void(Column&)> change;
};

TEST_F(LayoutTest, CanvasRebuildsOnlyAfterAChangeOfLayout) {
    Column column{};
    column.group = MakeBox("group", canvas, 100, 100, 10, 10);
    column.layout = column.group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column.fitter = column.group->gameObject()->AddComponent<ContentSizeFitter>();
    // The horizontal fit stays off, so the width remains 10 here until the "fit" case below turns
    // it on.
    column.fitter->SetVerticalFit(Fit::PreferredSize);
    column.first = Label("first", column.group, "ab", Fit::PreferredSize, Fit::PreferredSize);
    column.second = Label("second", column.group, "abcd", Fit::PreferredSize, Fit::PreferredSize);
    engine::World::Step();
    ExpectNear(column.group->rect().size(), {10, 48});
    engine::World::Step();  // settles what the first rebuild set

    RectTransform* first = column.first->rectTransform();
    // Moved through the Transform API, which a rebuild undoes; a steady frame leaves it there.
    auto displace = [&] {
        // 500 units is far more than the column's own shifts in the cases below, so a child that
        // was put back can't be mistaken for one that was left.
        first->SetLocalPosition(first->localPosition() + Vector3(0, 500, 0));
        return first->localPosition();
    };
    Vector3 displaced = displace();
    engine::World::Step();
    ExpectNear(first->localPosition(), displaced);

    // The cases run in order on one column and their effects add up: "child activated" needs the
    // deactivation before it, and "child removed" comes last because it takes second out of the
    // group.
    const ChangeCase cases[] = {
        {"text", [](Column& c) { c.second->SetText("abcdef"); }},
        {"font size", [](Column& c) { c.second->SetFontSize(30); }},
        {"text disabled", [](Column& c) { c.second->SetEnabled(false); }},
        {"spacing", [](Column& c) { c.layout->SetSpacing(4); }},
        {"padding",
         [](Column& c) {
             c.layout->SetPadding({1, 2, 3, 4});
         }},
        {"alignment", [](Column& c) { c.layout->SetChildAlignment(TextAnchor::UpperRight); }},
        {"fit", [](Column& c) { c.fitter->SetHorizontalFit(Fit::PreferredSize); }},
        {"size",
         [](Column& c) {
             c.group->SetSizeDelta({300, 48});
         }},
        {"child added", [](Column& c) { MakeBox("third", c.group, 0, 0, 20, 20); }},
        {"child deactivated", [](Column& c) { c.second->gameObject()->SetActive(false); }},
        {"child activated", [](Column& c) { c.second->gameObject()->SetActive(true); }},
        {"order", [](Column& c) { c.first->transform()->SetAsLastSibling(); }},
        {"child moved",
         [](Column& c) {
             c.second->rectTransform()->SetAnchoredPosition({0, 200});
         }},
        {"child removed", [](Column& c) { c.second->transform()->SetParent(nullptr); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        displaced = displace();
        c.change(column);
        engine::World::Step();
        // The limit of 100 leaves room for the change itself to shift first a little, while a
        // missed rebuild would give a distance near 0.
        EXPECT_GT((first->localPosition() - displaced).magnitude(), 100);
        // What the rebuild set needs no second rebuild once settled.
        engine::World::Step();
        displaced = displace();
        engine::World::Step();
        ExpectNear(first->localPosition(), displaced);
    }

    // A rectangle that no layout group arranges moves without a rebuild.
    RectTransform* free = MakeBox("free", canvas, 0, 0, 10, 10);
    // Adding the box may itself cause layout work, so two steps let it settle before first is
    // displaced.
    engine::World::Step();
    engine::World::Step();
    displaced = displace();
    free->SetAnchoredPosition({40, 40});
    engine::World::Step();
    ExpectNear(first->localPosition(), displaced);
}

TEST_F(LayoutTest, PreferredSizeWithoutElementsIsZero) {
    // The rectangle is 40 wide but holds nothing that states a preferred size, so the result is 0
    // and not its current width.
    RectTransform* plain = MakeBox("plain", canvas, 0, 0, 40, 40);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(plain), 0);
    engine::LogCapture log;
    // A null rectangle is reported once in the log and the call returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
    EXPECT_EQ(log.Count("LayoutRebuilder: no rectangle to rebuild"), 1);
}

}  // namespace
