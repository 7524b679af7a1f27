#pragma once
// Text labels: rich text with links, laid out headless with a fixed advance per character (see
// ui_text_layout.h) in the label's rectangle.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_text_layout.h"

namespace engine {

class Camera;

class Text : public Graphic, public ILayoutElement {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    // Must be positive.
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool enableWordWrapping() const { return enableWordWrapping_; }
    void SetEnableWordWrapping(bool wrap);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    // Hundredths of the font size added after each character.
    float characterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float spacing);

    // Each paragraph on one line.
    float preferredWidth() const override;
    // Wrapped to the rectangle's width when wrapping is on.
    float preferredHeight() const override;

    // The text without its tags.
    std::string GetParsedText() const;
    const std::vector<TextLinkInfo>& links() const { return Parsed().links; }
    // The layout in the current rectangle.
    const TextLayout& layout() const;
    // The index of the link with a character under the screen point, or -1. The camera is the
    // canvas's event camera (null for an overlay canvas).
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The preferred size may have changed.
    void SetLayoutDirty() const;
    const ParsedText& Parsed() const;
    TextLayoutSettings Settings() const;

    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool enableWordWrapping_ = true;
    bool richText_ = true;
    float characterSpacing_ = 0.0f;

    mutable std::optional<ParsedText> parsed_;
    // The last layout and what it was made from.
    mutable std::optional<TextLayoutSettings> laidOutWith_;
    mutable TextLayout layout_;
};

}  // namespace engine
