/*
 * Turns UTF-8 source into code points, strips the known tags while noting link spans, and places
 * the remaining characters in lines of fixed-advance boxes. ParseRichText decodes first, then
 * feeds each possible tag to Parser, which writes into the same ParsedText. LayoutText takes those
 * characters and works in two passes: it splits them into lines, then aligns the lines and gives
 * each character its box. Indices count code points throughout, so link spans and layout boxes
 * match.
 */
#include "engine/ui/ui_text_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kMaxTagLength = 128;

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xE2 >> 4 is 0xE, so two. A stray
        // continuation byte such as 0x82 fits no case and gives -1.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // Also catches a sequence cut off by the end of the text, so the loop below can't read
        // past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload: 5 bits for one extra byte, 4 for two, 3 for
        // three. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so an ordinary character right after a broken
            // sequence is still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Unquote(std::string_view value) {
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ')
        value.remove_suffix(1);
    // Removes one matching pair of quotes; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Writes into the caller's ParsedText, which must outlive it. The open link is kept as an index,
// which stays valid when the links vector grows; -1 means none is open.
class Parser {
  public:
    explicit Parser(ParsedText& out) : out_(out) {}

    // Applies the tag inside the angle brackets; false when it is no tag of ours.
    bool Apply(std::string_view body) {
        bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        size_t nameEnd = body.find_first_of("= ");
        std::string name = Lower(body.substr(0, nameEnd));
        std::string_view value = nameEnd != std::string_view::npos && body[nameEnd] == '='
                                     ? body.substr(nameEnd + 1)
                                     : std::string_view();
        if (name == "link") {
            // Links don't nest: an opening tag first ends the link before it. A stray closing tag
            // changes no link but is still taken out.
            CloseLink();
            if (!closing) {
                open_ = static_cast<int>(out_.links.size());
                out_.links.push_back({Unquote(value), "", Count(), 0});
            }
            return true;
        }
        if (name == "br" && !closing) {
            out_.characters.push_back(U'\n');
            return true;
        }
        static constexpr std::array<std::string_view, 10> kStyles{
            "b", "i", "u", "s", "color", "size", "alpha", "mark", "sub", "sup"};
        // Opening and closing style tags are both accepted and their values ignored. Anything
        // else, </br> included, returns false and stays as text.
        return std::find(kStyles.begin(), kStyles.end(), name) != kStyles.end();
    }

    void CloseLink() {
        if (open_ < 0) return;
        TextLinkInfo& link = out_.links[static_cast<size_t>(open_)];
        link.characterCount = Count() - link.firstCharacterIndex;
        open_ = -1;
    }

  private:
    int Count() const { return static_cast<int>(out_.characters.size()); }

    ParsedText& out_;
    int open_ = -1;
};
}  // namespace

std::string ToUtf8(const std::u32string& characters) {
    std::string out;
    for (char32_t c : characters) {
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

ParsedText ParseRichText(const std::string& source, bool richText) {
    std::u32string input = DecodeUtf8(source);
    ParsedText out;
    Parser parser(out);
    for (size_t i = 0; i < input.size(); ++i) {
        if (richText && input[i] == U'<') {
            size_t close = input.find(U'>', i + 1);
            if (close != std::u32string::npos && close - i <= kMaxTagLength) {
                std::u32string body = input.substr(i + 1, close - i - 1);
                // A second < or a line break means the first < was plain text. In "1 < 2 <br>" the
                // first < is kept, and the scan goes on to find <br>.
                bool plain = body.find_first_of(U"<\n") == std::u32string::npos;
                if (plain && parser.Apply(ToUtf8(body))) {
                    i = close;
                    continue;
                }
            }
        }
        out.characters.push_back(input[i]);
    }
    // A link left open runs to the end of the text. The labels are cut out only after this, once
    // every span has its final count.
    parser.CloseLink();
    for (TextLinkInfo& link : out.links)
        link.text = ToUtf8(out.characters.substr(static_cast<size_t>(link.firstCharacterIndex),
                                                 static_cast<size_t>(link.characterCount)));
    return out;
}

TextLayout LayoutText(const std::u32string& characters, const TextLayoutSettings& settings) {
    TextLayout out;
    out.characters.assign(characters.size(), Rect());
    if (characters.empty()) return out;
    // At font size 36 and spacing 10 this is 36 * (0.55 + 0.1) = 23.4.
    float advance = settings.fontSize * (kTextAdvance + settings.characterSpacing * 0.01f);
    float lineHeight = settings.fontSize * kTextLineHeight;
    float maxWidth = settings.wordWrap ? settings.rect.width : Mathf::Infinity;

    // Each line as [first, first + count); the character after it, when a break or a space the
    // line broke at, belongs to no line.
    int n = static_cast<int>(characters.size());
    int lineStart = 0;
    int lastSpace = -1;
    // Runs one step past the end so that the last line is closed like the others; a text ending in
    // a line break therefore gets an empty last line.
    for (int i = 0; i <= n; ++i) {
        if (i == n || characters[static_cast<size_t>(i)] == U'\n') {
            out.lines.push_back({lineStart, i - lineStart, Rect()});
            lineStart = i + 1;
            lastSpace = -1;
            continue;
        }
        if (characters[static_cast<size_t>(i)] == U' ') {
            lastSpace = i;  // spaces may run past the edge
            continue;
        }
        // With width 100 and advance 19.8 five characters fit (99), so "hello world" breaks at its
        // space into two lines. The first test leaves at least one character on a line however
        // narrow the rectangle is, and the small margin absorbs rounding.
        if (i > lineStart && static_cast<float>(i - lineStart + 1) * advance > maxWidth + 1e-3f) {
            if (lastSpace >= lineStart) {
                out.lines.push_back({lineStart, lastSpace - lineStart, Rect()});
                lineStart = lastSpace + 1;
            } else {
                out.lines.push_back({lineStart, i - lineStart, Rect()});
                lineStart = i;
            }
            lastSpace = -1;
        }
    }

    float widest = 0.0f;
    for (const TextLine& line : out.lines)
        widest = std::max(widest, static_cast<float>(line.characterCount) * advance);
    float blockHeight = static_cast<float>(out.lines.size()) * lineHeight;
    out.size = {widest, blockHeight};

    const Rect& r = settings.rect;
    // y grows upwards, so spare room is taken off the top edge: height 100 and block 43.2,
    // centred, start 28.4 below it. A block taller than the rectangle makes the room negative:
    // upper text then overflows at the bottom, lower text at the top.
    float top = r.yMax() - (r.height - blockHeight) * FractionFromTop(settings.alignment);
    for (size_t k = 0; k < out.lines.size(); ++k) {
        TextLine& line = out.lines[k];
        float width = static_cast<float>(line.characterCount) * advance;
        float x = r.xMin() + (r.width - width) * HorizontalFraction(settings.alignment);
        float y = top - static_cast<float>(k + 1) * lineHeight;
        line.rect = Rect(x, y, width, lineHeight);
        for (int j = 0; j < line.characterCount; ++j)
            out.characters[static_cast<size_t>(line.firstCharacterIndex + j)] =
                Rect(x + static_cast<float>(j) * advance, y, advance, lineHeight);
        int after = line.firstCharacterIndex + line.characterCount;
        if (after < n) {
            char32_t c = characters[static_cast<size_t>(after)];
            // After a break inside a word, this character is the next line's first and gets its
            // box there.
            if (c == U'\n' || c == U' ')
                out.characters[static_cast<size_t>(after)] = Rect(x + width, y, 0.0f, lineHeight);
        }
    }
    return out;
}

}  // namespace engine
