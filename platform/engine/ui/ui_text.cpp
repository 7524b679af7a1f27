/*
 * Serves a label's text, sizes and link hits from two caches filled on demand. The parsed text is
 * dropped when the source or the rich-text flag changes; the layout is remade when its settings
 * differ from the last ones used. Setters only mark the layout for rebuild, and the work is done
 * by the next query.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/log.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_rect_transform_utility.h"

namespace engine {

namespace {
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.characterSpacing == b.characterSpacing &&
           a.wordWrap == b.wordWrap && a.alignment == b.alignment && a.rect.x == b.rect.x &&
           a.rect.y == b.rect.y && a.rect.width == b.rect.width && a.rect.height == b.rect.height;
}
}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_.reset();
    // The settings hold no text, so without this reset a new text in an unchanged rectangle would
    // pass SameSettings and keep the old layout.
    laidOutWith_.reset();
    SetLayoutDirty();
}

void Text::SetRichText(bool rich) {
    richText_ = rich;
    parsed_.reset();
    laidOutWith_.reset();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    SetLayoutDirty();
}

void Text::SetEnableWordWrapping(bool wrap) {
    enableWordWrapping_ = wrap;
    SetLayoutDirty();
}

void Text::SetCharacterSpacing(float spacing) {
    characterSpacing_ = spacing;
    SetLayoutDirty();
}

void Text::OnEnable() {
    SetLayoutDirty();
}

void Text::OnDisable() {
    SetLayoutDirty();
}

void Text::SetLayoutDirty() const {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetFontSize(float size) {
    // Written as a negation so that NaN is refused too: every comparison with it is false.
    if (!(size > 0)) {
        Log::Warning(fmt::format("Text on {}: font size {} is not positive; kept {}", name(), size,
                                 fontSize_));
        return;
    }
    fontSize_ = size;
    SetLayoutDirty();
}

const ParsedText& Text::Parsed() const {
    if (!parsed_) parsed_ = ParseRichText(text_, richText_);
    return *parsed_;
}

std::string Text::GetParsedText() const {
    return ToUtf8(Parsed().characters);
}

TextLayoutSettings Text::Settings() const {
    RectTransform* rt = rectTransform();
    return {fontSize_, characterSpacing_, enableWordWrapping_, rt ? rt->rect() : Rect(),
            alignment_};
}

const TextLayout& Text::layout() const {
    TextLayoutSettings settings = Settings();
    // The rectangle is read anew on each call, so a resize is noticed here without the transform
    // having to report it.
    if (!laidOutWith_ || !SameSettings(*laidOutWith_, settings)) {
        layout_ = LayoutText(Parsed().characters, settings);
        laidOutWith_ = settings;
    }
    return layout_;
}

float Text::preferredWidth() const {
    TextLayoutSettings settings = Settings();
    // Lines then end only at line breaks. The result goes to a local layout and leaves the cached
    // one, made for the real rectangle, untouched.
    settings.wordWrap = false;
    return LayoutText(Parsed().characters, settings).size.x;
}

float Text::preferredHeight() const {
    return layout().size.y;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                  camera, local))
        return -1;
    const TextLayout& laidOut = layout();
    const std::vector<TextLinkInfo>& all = links();
    // Tests the box of each character, not one box around the link, so a link wrapped over two
    // lines is hit only on its own characters.
    for (size_t i = 0; i < all.size(); ++i) {
        for (int k = 0; k < all[i].characterCount; ++k) {
            auto index = static_cast<size_t>(all[i].firstCharacterIndex + k);
            if (index < laidOut.characters.size() && laidOut.characters[index].Contains(local))
                return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
