#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using uitest::MakeBox;

// At font size 20 a character advances 11 units and a line is 24 high.
class TextTest : public uitest::UiTest {
  protected:
    Text* MakeText(const std::string& content, float x = 0, float y = 0, float width = 100,
                   float height = 100) {
        RectTransform* rect = MakeBox("label", MakeCanvas()->transform(), x, y, width, height);
        Text* text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    }
};

TEST_F(TextTest, PreferredSizeMeasuresLinesWithAFixedAdvance) {
    struct Case {
        const char* text;
        bool wrap;
        float width, height;
    } cases[] = {
        {"", true, 0, 0},
        {"Hello", true, 55, 24},
        {"ab\ncdef", true, 44, 48},
        {"line\n", true, 44, 48},
        // Wider than the 100-unit rectangle: wraps at spaces, but the width stays one line's.
        {"hello world again", true, 187, 72},
        {"hello world again", false, 187, 24},
        // A word longer than a line breaks inside it (9 characters fit).
        {"abcdefghijkl", true, 132, 48},
        {"h\xC3\xA9llo", true, 55, 24},
        {"<b>bold</b> <color=#ff0>x</color>", true, 66, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* text = MakeText(c.text);
        text->SetEnableWordWrapping(c.wrap);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
    }
}

TEST_F(TextTest, FontSizeAndSpacingScaleTheMeasure) {
    Text* text = MakeText("abcd");
    text->SetEnableWordWrapping(false);
    text->SetFontSize(40);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 88);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48);
    text->SetCharacterSpacing(10);  // a tenth of the font size more per character
    EXPECT_FLOAT_EQ(text->preferredWidth(), 104);

    engine::LogCapture log;
    text->SetFontSize(0);
    EXPECT_FLOAT_EQ(text->fontSize(), 40);
    EXPECT_EQ(log.Count("font size 0 is not positive"), 1);
}

TEST_F(TextTest, ParsingStripsTagsAndKeepsLinks) {
    Text* text = MakeText(
        "Read <link=\"terms\">the terms</link> and <b>agree</b><br>or <link=privacy>this</link>; "
        "a <3 b > c <unknown>");
    EXPECT_EQ(text->GetParsedText(), "Read the terms and agree\nor this; a <3 b > c <unknown>");
    ASSERT_EQ(text->links().size(), 2u);
    EXPECT_EQ(text->links()[0].id, "terms");
    EXPECT_EQ(text->links()[0].text, "the terms");
    EXPECT_EQ(text->links()[0].firstCharacterIndex, 5);
    EXPECT_EQ(text->links()[0].characterCount, 9);
    EXPECT_EQ(text->links()[1].id, "privacy");
    EXPECT_EQ(text->links()[1].firstCharacterIndex, 28);

    // Without rich text the tags are text; an unclosed link runs to the end.
    text->SetRichText(false);
    EXPECT_TRUE(text->links().empty());
    EXPECT_EQ(text->GetParsedText().substr(0, 11), "Read <link=");
    text->SetRichText(true);
    text->SetText("go <link='x'>here");
    ASSERT_EQ(text->links().size(), 1u);
    EXPECT_EQ(text->links()[0].text, "here");
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        float x, y;  // the character's lower-left corner in the 100 x 100 local rectangle
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 76},
        {TextAnchor::MiddleCenter, 44.5f, 38},
        {TextAnchor::LowerRight, 89, 0},
    };
    Text* text = MakeText("a");
    for (const Case& c : cases) {
        text->SetAlignment(c.alignment);
        const engine::Rect& box = text->layout().characters.at(0);
        EXPECT_FLOAT_EQ(box.x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(box.y, c.y) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint) {
    // A 200 x 100 label at screen (100, 300); lines at 24 units from its top (y = 400).
    Text* text = MakeText("Read <link=\"terms\">the terms</link> or\n<link=\"help\">help</link>",
                          100, 300, 200, 100);
    struct Case {
        float x, y;
        int link;
    } cases[] = {
        {100 + 5 * 11 + 1, 390, 0},   // first character of "the terms"
        {100 + 13 * 11 + 5, 380, 0},  // its last character
        {100 + 2 * 11, 390, -1},      // on "Read"
        {100 + 15 * 11, 390, -1},     // on "or"
        {100 + 11, 365, 1},           // second line, "help"
        {100 + 11, 330, -1},          // below the text
        {50, 390, -1},                // outside the label
    };
    for (const Case& c : cases)
        EXPECT_EQ(text->FindIntersectingLink({c.x, c.y}, nullptr), c.link) << c.x << "," << c.y;

    // Wrapping moves the words, and the hit test follows the layout.
    text->SetText("aaaaaaaaaaaaaaa <link=\"w\">wrapped</link>");
    EXPECT_EQ(text->FindIntersectingLink({100 + 3 * 11, 365}, nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink({100 + 16 * 11 + 3, 390}, nullptr), -1);
}

}  // namespace
