#pragma once
// Gives a tag to the graph nodes inside an area: the bounds of the collider on its object, or
// bounds set by hand. It applies after every scan of the path-finding system (applyOnScan), and
// when asked (Apply), for example after the tag changed.

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nav {

class GridGraph;

class TagRegion : public engine::Component {
  public:
    // The tag given, 0..31.
    uint32_t setTag = 0;
    bool applyOnScan = true;
    // World bounds to use instead of the collider's.
    std::optional<engine::Bounds> bounds;

    // Applies to the active path-finding system's graph (nothing without one).
    void Apply();
    void ApplyTo(GridGraph& graph);
    // The area, seen from above; none without bounds and without a collider.
    std::optional<engine::Bounds> GetBounds() const;
};

}  // namespace nav
