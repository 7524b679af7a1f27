/*
 * Converts between where the content sits and a scroll position from 0 to 1 on each axis. Both
 * directions measure the content's box in the view's local space and compare its low edge with the
 * view's, so scaled, rotated or deeper nested content goes through the same arithmetic.
 */
#include "engine/ui/ui_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
Bounds BoundsOf(const Rect& r) {
    return Bounds({r.center().x, r.center().y, 0}, {r.width, r.height, 0});
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return ComponentCast<RectTransform>(transform());
}

Bounds ScrollRect::ContentBounds(const RectTransform* view) const {
    Vector3 corners[4];
    content_->GetWorldCorners(corners);
    Matrix4x4 toView = view->worldToLocalMatrix();
    // Seeded with a corner, since a box grown from zero would take in the view's origin.
    Vector3 low = toView.MultiplyPoint3x4(corners[0]);
    Vector3 high = low;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = toView.MultiplyPoint3x4(corners[i]);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    Bounds box;
    box.SetMinMax(low, high);
    return box;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* view = viewRect();
    if (!view || !content_) return 0.0f;
    Bounds viewBox = BoundsOf(view->rect());
    Bounds contentBox = ContentBounds(view);
    float hidden = contentBox.size()[axis] - viewBox.size()[axis];
    if (hidden <= 0) return viewBox.min()[axis] > contentBox.min()[axis] ? 1.0f : 0.0f;
    // A view from 0 to 100 and content from -50 to 250 hide 200, which gives 50 / 200 = 0.25. Not
    // clamped: content pulled past its end gives a value outside 0 to 1.
    return (viewBox.min()[axis] - contentBox.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // The clamp below would not turn a NaN into a number. Infinities are refused here too instead
    // of being clamped.
    if (!std::isfinite(value)) {
        Log::WarningF("ScrollRect on {}: normalised position {} is not a number; kept", name(),
                      value);
        return;
    }
    RectTransform* view = viewRect();
    if (!view || !content_) return;
    value = std::clamp(value, 0.0f, 1.0f);
    Bounds viewBox = BoundsOf(view->rect());
    Bounds contentBox = ContentBounds(view);
    // Content that fits has nothing hidden, so its low edge is lined up with the view's whatever
    // the value.
    float hidden = std::max(0.0f, contentBox.size()[axis] - viewBox.size()[axis]);
    Vector3 shift;
    shift[axis] = viewBox.min()[axis] - value * hidden - contentBox.min()[axis];
    // Moved through its world position, so the content may sit anywhere below the view.
    content_->SetPosition(content_->position() + view->TransformVector(shift));
}

}  // namespace engine
