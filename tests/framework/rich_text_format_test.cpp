// Plain values in rich-text formats: escaped so that no value becomes a tag or a format.

#include "framework/rich_text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_text_layout.h"
#include "framework/engagement/engagement_fixture.h"

namespace {

namespace RichTextFormat = Lumoworks::Framework::RichTextFormat;

// Checks that a plain value put into a rich-text format is never read as a tag or placeholder, and
// that a format asking for more than it is given comes back unchanged with a log line. Escape is
// proved by a round trip through the engine's own parser.
class RichTextFormatTest : public testsupport::EngagementTest {};

TEST_F(RichTextFormatTest, EscapedTextParsesBackToItself) {
    for (const std::string text :
         {"plain", "<b>bold</b>", "<link=\"x\">tap</link>", "a<br>b", "1 < 2 > 0", "<<b>>", ""}) {
        const engine::ParsedText parsed = engine::ParseRichText(RichTextFormat::Escape(text), true);
        std::u32string characters = parsed.characters;
        // Escape breaks up a tag with U+2060, an invisible word joiner, so the joiners go before
        // the comparison.
        std::erase(characters, U'\u2060');
        EXPECT_EQ(engine::ToUtf8(characters), text);
        EXPECT_TRUE(parsed.links.empty()) << text;
    }
    EXPECT_EQ(RichTextFormat::Escape("no tags"), "no tags");
}

TEST_F(RichTextFormatTest, TheFormatTakesTheValuesAndOnlyTheFormatIsRead) {
    EXPECT_EQ(RichTextFormat::Format("{1}-{0}", {"a", "b"}, "Test"), "b-a");
    // The value looks like placeholders itself; a second pass over the result would replace them.
    EXPECT_EQ(RichTextFormat::Format("<b>{0}</b>", {"{1}{0}"}, "Test"), "<b>{1}{0}</b>");
    EXPECT_EQ(RichTextFormat::Format("{0}", {"<b>"}, "Test"), "<\u2060b>");
    EXPECT_EQ(RichTextFormat::Format("{{0}} {0}", {"x"}, "Test"), "{0} x");
    EXPECT_TRUE(Messages("Test").empty());
}

TEST_F(RichTextFormatTest, AFormatAskingForMissingValuesIsKeptAndLogged) {
    EXPECT_EQ(RichTextFormat::Format("{0} {2}", {"a", "b"}, "Test"), "{0} {2}");
    EXPECT_EQ(RichTextFormat::Format("{0", {"a"}, "Test"), "{0");
    EXPECT_EQ(Messages("Test").size(), 2u);
}

}  // namespace
