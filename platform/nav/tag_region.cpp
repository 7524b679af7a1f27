/*
 * Works out a region's area and writes its tag to the graph nodes in it, either on the active
 * system's graph or on one passed in.
 */
#include "nav/tag_region.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "nav/astar_path.h"
#include "physics/collider.h"

namespace nav {

std::optional<engine::Bounds> TagRegion::GetBounds() const {
    // Bounds set by hand win, even when the object has a collider.
    if (bounds) return bounds;
    if (auto* collider = GetComponent<engine::Collider>()) return collider->bounds();
    return std::nullopt;
}

void TagRegion::Apply() {
    if (AstarPath* astar = AstarPath::active()) ApplyTo(astar->gridGraph);
}

void TagRegion::ApplyTo(GridGraph& graph) {
    std::optional<engine::Bounds> area = GetBounds();
    if (!area) {
        engine::Log::WarningF("TagRegion on \"{}\": no bounds and no collider; nothing tagged",
                              name());
        return;
    }
    graph.SetTagInBounds(*area, setTag);
}

}  // namespace nav
