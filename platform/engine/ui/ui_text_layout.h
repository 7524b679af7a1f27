#pragma once
// Headless text: rich-text parsing (links kept, styling tags stripped) and a layout with a fixed
// advance per character, so that sizes and hit tests are the same on every machine.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_text_anchor.h"

namespace engine {

// Advance of one character and height of one line, as fractions of the font size.
inline constexpr float kTextAdvance = 0.55f;
inline constexpr float kTextLineHeight = 1.2f;

// A <link="id">label</link> span; indices count the parsed text's characters (code points).
struct TextLinkInfo {
    std::string id;
    std::string text;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct ParsedText {
    std::u32string characters;
    std::vector<TextLinkInfo> links;
};

// With richText, <link=...>, </link>, <br> and the styling tags (b, i, u, s, color, size, alpha,
// mark, sub, sup) are taken out (<br> becomes a line break); other text in angle brackets stays.
// Invalid UTF-8 bytes become U+FFFD.
ParsedText ParseRichText(const std::string& source, bool richText);
std::string ToUtf8(const std::u32string& characters);

struct TextLine {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    Rect rect;
};

struct TextLayout {
    // One box per parsed character, in the rectangle's local space; a line break, and the space
    // a wrapped line breaks at, get an empty box at the end of their line.
    std::vector<Rect> characters;
    std::vector<TextLine> lines;
    // The widest line by the lines' total height.
    Vector2 size;
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    // Hundredths of the font size added to each character's advance.
    float characterSpacing = 0.0f;
    // Wraps at spaces (or inside a word longer than a line) to the rectangle's width.
    bool wordWrap = true;
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

TextLayout LayoutText(const std::u32string& characters, const TextLayoutSettings& settings);

}  // namespace engine
