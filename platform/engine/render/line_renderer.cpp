/*
 * Stores the points of a line, guards access to them by index, and reports the box that encloses
 * them in the object's own space.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::WarningF("LineRenderer on '{}': position count {} refused; it stays {}", name(), count,
                      positionCount());
        return;
    }
    positions_.resize(static_cast<size_t>(count));
}

bool LineRenderer::CheckIndex(int index, const char* operation) const {
    // The sign is tested here because callers cast the index to an unsigned type afterwards.
    if (index >= 0 && index < positionCount()) return true;
    Log::ErrorF("LineRenderer on '{}': {} index {} is outside the {} positions", name(), operation,
                index, positionCount());
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (CheckIndex(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index, "GetPosition") ? positions_[static_cast<size_t>(index)]
                                            : Vector3::zero();
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return Bounds();
    // World-space points are brought into the object's space one by one, so the box depends on the
    // object's current transform as well as on the points.
    auto local = [this](Vector3 p) {
        return useWorldSpace_ ? transform()->InverseTransformPoint(p) : p;
    };
    // Starts at the first point, not at a default box, so the origin is not included unless the
    // line reaches it.
    Bounds box(local(positions_.front()), Vector3::zero());
    for (Vector3 p : positions_)
        box.Encapsulate(local(p));
    return box;
}

}  // namespace engine
