/*
 * Turns distances in a scroll view's viewport into changes of its 0-to-1 position and uses them to
 * centre a child. Sizes and centres are taken in the viewport's local space, so they can be
 * subtracted directly. ScrollToCenter applies what GetScrollToCenter works out for each axis.
 */
#include "core/scroll_rect_extensions.h"

#include <algorithm>

#include "core/rect_transform_extensions.h"

namespace Lumoworks::ScrollRectExtensions {

float NormalizeScrollDistance(const engine::ScrollRect* scrollRect, int axis, float distance) {
    if (!scrollRect || (axis != 0 && axis != 1)) return 0.0f;
    const engine::RectTransform* view = scrollRect->viewRect();
    if (!view) return 0.0f;
    float contentSize =
        RectTransformExtensions::TransformBoundsTo(scrollRect->content(), view).size()[axis];
    float hidden = contentSize - view->rect().size()[axis];
    // Content of 1000 in a viewport of 400 hides 600, so a distance of 150 is a change of 0.25.
    return hidden != 0 ? distance / hidden : 0.0f;
}

engine::Vector2 GetScrollToCenter(const engine::ScrollRect* scrollRect,
                                  const engine::RectTransform* target) {
    if (!scrollRect) return engine::Vector2::zero();
    engine::Vector2 current(scrollRect->horizontalNormalizedPosition(),
                            scrollRect->verticalNormalizedPosition());
    const engine::RectTransform* view = scrollRect->viewRect();
    if (!view || !target) return current;
    engine::Vector3 targetCenter = RectTransformExtensions::TransformBoundsTo(target, view).center;
    engine::Vector2 viewCenter = view->rect().center();
    engine::Vector2 next;
    for (int axis = 0; axis < 2; ++axis) {
        float shift =
            NormalizeScrollDistance(scrollRect, axis, viewCenter[axis] - targetCenter[axis]);
        // A target 150 to the right of the centre gives a shift of -150 / 600 = -0.25, and
        // subtracting it moves the position from 0.5 to 0.75.
        next[axis] = std::clamp(current[axis] - shift, 0.0f, 1.0f);
    }
    return next;
}

void ScrollToCenter(engine::ScrollRect* scrollRect, const engine::RectTransform* target) {
    if (!scrollRect || !target) return;
    engine::Vector2 position = GetScrollToCenter(scrollRect, target);
    scrollRect->SetHorizontalNormalizedPosition(position.x);
    scrollRect->SetVerticalNormalizedPosition(position.y);
}

}  // namespace Lumoworks::ScrollRectExtensions
