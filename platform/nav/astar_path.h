#pragma once
// The path-finding system of a scene: holds the grid graph, scans it when it wakes, and
// calculates path requests at the start of the next frame (or at once when asked to block).
// The enabled instance is reachable through AstarPath::active().

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "nav/grid_graph.h"
#include "nav/path.h"
#include "nav/path_search.h"
#include "nav/scan_enumeration.h"

namespace nav {

class AstarPath : public engine::Component {
  public:
    // Set its layout and collision before the component wakes, or scan again after a change.
    GridGraph gridGraph;
    bool scanOnStartup = true;

    // The most recently enabled instance; null when none is enabled.
    static AstarPath* active();

    // Scans the graph now, then applies the tag regions.
    void Scan();
    // The same, one progress step at a time.
    ScanEnumeration ScanAsync() { return ScanEnumeration(this); }
    // Applies every enabled tag region that is set to apply on scans, in scene order.
    void ApplyTagRegions();

    NNInfo GetNearest(engine::Vector3 position,
                      const NNConstraint& constraint = NNConstraint::Default()) const {
        return gridGraph.GetNearest(position, constraint);
    }

    // Queues a new request: it is calculated at the start of the next frame, then its callback
    // runs. A request that was already started is refused (logged).
    void StartPath(const std::shared_ptr<Path>& path);
    // Calculates the request now (starting it when new) and runs its callback; nothing when it
    // has already returned.
    void BlockUntilCalculated(const std::shared_ptr<Path>& path);

    // Wakes after the other components built with it, so that the scan on wake sees their
    // colliders.
    int ExecutionOrder() const override { return 10000; }

    // Hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static void CalculateQueued();
    void Complete(const std::shared_ptr<Path>& path);

    std::vector<std::shared_ptr<Path>> queue_;
    PathSearch search_;
};

}  // namespace nav
