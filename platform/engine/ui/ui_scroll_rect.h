#pragma once
// Scroll views: a content rectangle moved about inside a viewport rectangle. A normalised
// position of 0 puts the content's left (bottom) edge on the viewport's left (bottom) edge, 1 its
// right (top) edge on the viewport's right (top) edge. Content no larger than the viewport along an
// axis sits at its left (bottom) edge there.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

class ScrollRect : public Component {
  public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, or the scroll view's own rectangle without one; null when neither exists.
    RectTransform* viewRect() const;

    // Whether the user may scroll along the axis; positions set in code move the content either
    // way.
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    // Where the content stands, read from its placement: 0 without content or a view; outside
    // [0, 1] when the content has been moved past an end.
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    // Moves the content; the value is clamped to [0, 1], and one that is not a number is refused
    // with a warning.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

  private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // The box around the content's corners in the view's local space.
    Bounds ContentBounds(const RectTransform* view) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace engine
