#pragma once
// Scrolling a scroll view by distances in its viewport and to centre one of its children. The
// viewport is the scroll view's viewport rectangle, or its own rectangle when it has none.

#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_scroll_rect.h"

namespace Lumoworks::ScrollRectExtensions {

// The distance in viewport units along the axis (0 horizontal, 1 vertical) as a change of the
// normalised position: distance / (content size - viewport size). 0 without a scroll view or a
// viewport, for another axis, and when the content is exactly as large as the viewport (nothing
// to scroll).
float NormalizeScrollDistance(const engine::ScrollRect* scrollRect, int axis, float distance);
// The normalised positions, each clamped to [0, 1], that bring the target's centre to the
// viewport's centre as far as the content allows; the current positions without a target.
engine::Vector2 GetScrollToCenter(const engine::ScrollRect* scrollRect,
                                  const engine::RectTransform* target);
// Sets both normalised positions to those values; nothing without a target.
void ScrollToCenter(engine::ScrollRect* scrollRect, const engine::RectTransform* target);

}  // namespace Lumoworks::ScrollRectExtensions
