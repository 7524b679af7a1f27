#pragma once
// A path request from one point to another and, once calculated, its result.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "nav/graph_node.h"
#include "nav/nn_constraint.h"

namespace nav {

class Path;
using OnPathDelegate = std::function<void(const std::shared_ptr<Path>&)>;

enum class PathState {
    Created,   // not yet handed to the path-finding system
    Pending,   // waiting for its calculation
    Returned,  // calculated (or failed): the result is final
};

class Path {
  public:
    // A request from start to end; the callback runs once it is calculated.
    static std::shared_ptr<Path> Construct(engine::Vector3 start, engine::Vector3 end,
                                           OnPathDelegate callback = {});

    engine::Vector3 originalStartPoint;
    engine::Vector3 originalEndPoint;
    // Only nodes whose tag bit is set here are entered (a seeker sets its own mask).
    uint32_t enabledTags = kAllTags;
    OnPathDelegate callback;

    // The result. The nodes belong to the graph.
    std::vector<GraphNode*> path;
    // The first and last node's positions replaced by the start and end points moved onto them.
    std::vector<engine::Vector3> vectorPath;
    GraphNode* startNode = nullptr;
    GraphNode* endNode = nullptr;
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;
    bool error = false;
    std::string errorLog;

    PathState state() const { return state_; }
    bool IsDone() const { return state_ == PathState::Returned; }
    // The length of vectorPath.
    float GetTotalLength() const;

    // Makes this path the request Construct would make, keeping the memory of its result. Only
    // for a path nothing else holds.
    void Renew(engine::Vector3 start, engine::Vector3 end);
    // Ends the request as failed (a pending one is skipped when its turn comes).
    void FailWithError(std::string message);
    // Internal, for the path-finding system.
    void SetState(PathState state) { state_ = state; }

  private:
    PathState state_ = PathState::Created;
};

}  // namespace nav
