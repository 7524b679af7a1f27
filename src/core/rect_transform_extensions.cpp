/*
 * Measures UI rectangles from their world corners. TransformBoundsTo boxes the corners in another
 * transform's space, while the two visibility tests compare the result of CountCornersVisibleFrom
 * with 4 and 0.
 */
#include "core/rect_transform_extensions.h"

#include "engine/core/application.h"
#include "engine/ui/ui_rect_transform_utility.h"

namespace Lumoworks::RectTransformExtensions {

using engine::Vector3;

namespace {
// The world corners of the last rectangle measured.
Vector3 scratchCorners[4];
}  // namespace

// A turned source gets a box larger than itself: a square of side 2 at 45 degrees to the target's
// axes gives one about 2.83 wide.
engine::Bounds TransformBoundsTo(const engine::RectTransform* source,
                                 const engine::Transform* target) {
    engine::Bounds bounds;
    if (!source || !target) return bounds;
    source->GetWorldCorners(scratchCorners);
    engine::Matrix4x4 toTarget = target->worldToLocalMatrix();
    // Both extremes start at a real corner; starting at zero would stretch the box to the target's
    // origin.
    Vector3 low = toTarget.MultiplyPoint3x4(scratchCorners[0]);
    Vector3 high = low;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = toTarget.MultiplyPoint3x4(scratchCorners[i]);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    bounds.SetMinMax(low, high);
    return bounds;
}

engine::Rect SimpleRect(const engine::RectTransform* t) {
    if (!t) return {};
    // Only the position is in world space; width and height come from the local rect, without the
    // transform's scale.
    Vector3 position = t->position();
    engine::Rect rect = t->rect();
    return {position.x, position.y, rect.width, rect.height};
}

int CountCornersVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera) {
    if (!rect) return 0;
    engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()));
    // A local array, so counting leaves the shared scratch corners alone.
    Vector3 world[4];
    rect->GetWorldCorners(world);
    int visible = 0;
    for (const Vector3& corner : world) {
        // The projection of a point behind the camera lands mirrored on the screen.
        if (camera && camera->WorldToViewportPoint(corner).z <= 0) continue;
        if (screen.Contains(engine::RectTransformUtility::WorldToScreenPoint(camera, corner)))
            ++visible;
    }
    return visible;
}

bool IsFullyVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

// With two corners past the screen's edge the count is 2: visible, but not fully visible.
bool IsVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace Lumoworks::RectTransformExtensions
