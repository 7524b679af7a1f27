#pragma once
// Layout: elements that report a preferred size, controllers that size or place rectangles, and
// the rebuild that runs them in order.

#include "engine/ui/ui_rect_transform.h"

namespace engine {

// A component with a preferred size (a text, a layout group).
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

// A component that sets rectangles, one axis at a time.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Sets its own rectangle (a content-size fitter).
class ILayoutSelfController : public ILayoutController {};
// Places its children (a layout group).
class ILayoutGroup : public ILayoutController {};

class LayoutUtility {
  public:
    // The largest preferred size among the enabled layout elements on the rectangle's object;
    // 0 when it has none.
    static float GetPreferredSize(const RectTransform* rect, RectTransform::Axis axis);
    static float GetPreferredWidth(const RectTransform* rect) {
        return GetPreferredSize(rect, RectTransform::Axis::Horizontal);
    }
    static float GetPreferredHeight(const RectTransform* rect) {
        return GetPreferredSize(rect, RectTransform::Axis::Vertical);
    }
};

class LayoutRebuilder {
  public:
    // Something the layout of the rectangle depends on changed: its root canvas rebuilds its
    // layout at its next update (late update, or a hit test before).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The rectangle moved: of all layouts only a layout group it is a child of places it (and
    // puts it back), so only then is a rebuild marked.
    static void MarkMovedForRebuild(RectTransform* rect);
    // Lays out the rectangle and the active rectangles under it now. Horizontal first, then
    // vertical (a wrapped text's height follows its width); per axis the self-sizing controllers
    // bottom-up (so a parent sees its children's sizes), then the layout groups top-down.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
