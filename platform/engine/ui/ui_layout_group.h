#pragma once
// Layout groups: place the active child rectangles in a row or a column, with padding, spacing
// and an alignment. Children keep their sizes; each child's anchors meet at the group's top-left
// corner on the axes the group places.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_text_anchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class HorizontalOrVerticalLayoutGroup : public Component,
                                        public ILayoutGroup,
                                        public ILayoutElement {
  public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // The padding around the children (and the spacing between them along the group's axis).
    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    void SetLayoutDirty();
    std::vector<RectTransform*> Children() const;
    float Preferred(RectTransform::Axis axis) const;
    void Place(RectTransform::Axis axis);

    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
