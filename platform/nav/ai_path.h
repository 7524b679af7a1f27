#pragma once
// Follows paths to a destination: searches a path on its own (every repathRate seconds, and as
// soon as the destination changes) through the Seeker on its object, steers along the path in
// the horizontal plane and, while it may move, moves and turns the object itself (through its
// CharacterController or Rigidbody when it has an enabled one) or only reports the velocity it
// wants (updatePosition / updateRotation off). The height is left to the body.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "nav/path.h"

namespace nav {

class Seeker;

class AIPath : public engine::Component {
  public:
    // Where to go; +infinity (the start value) means nowhere.
    engine::Vector3 destination{engine::Mathf::Infinity, engine::Mathf::Infinity,
                                engine::Mathf::Infinity};
    // Off: the follower stands (desired velocity zero) but still plans.
    bool canMove = true;
    // Off: no automatic searches (SearchPath still works).
    bool canSearch = true;
    float maxSpeed = 1.0f;
    float rotationSpeed = 360.0f;  // degrees per second
    float repathRate = 0.5f;       // seconds between automatic searches
    // The end of the path counts as reached within this horizontal distance.
    float endReachedDistance = 0.2f;
    bool updatePosition = true;
    bool updateRotation = true;
    // Raised when a search starts, before the destination is read.
    engine::Event<> onSearchPath;

    // Searches a path from the object to the destination now (nothing without a destination).
    // A failed search drops the current path.
    void SearchPath();
    // Follows the given path: a new request is calculated through the seeker first, a
    // calculated one is taken at once; null drops the current path and any search.
    void SetPath(const std::shared_ptr<Path>& path);

    bool hasPath() const { return path_ != nullptr; }
    // A search of this follower's is waiting for its result.
    bool pathPending() const { return pending_ && !pending_->IsDone(); }
    // Along the rest of the path, in the horizontal plane; +infinity without a path.
    float remainingDistance() const;
    bool reachedEndOfPath() const;
    // The end of the path is reached and lies at the destination.
    bool reachedDestination() const;
    // The velocity the follower steers with (zero while it may not move or has arrived).
    engine::Vector3 desiredVelocity() const { return desiredVelocity_; }
    // How fast the object actually moved lately (over the last frame, or the last physics step
    // for a body the physics moves).
    engine::Vector3 velocity() const { return velocity_; }
    // The path being followed; null without one.
    const std::shared_ptr<Path>& GetPath() const { return path_; }
    Seeker* seeker();

    // Hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnPathComplete(const std::shared_ptr<Path>& path);
    void ClearPath();
    // Drops the path followed, keeping it for the next request when nothing else holds it.
    void ReleasePath();
    std::shared_ptr<Path> NewRequest(engine::Vector3 start, engine::Vector3 end);
    void AdvanceWaypoints(engine::Vector3 position);
    void Move(engine::Vector3 delta);
    void MeasureVelocity();

    engine::Ref<Seeker> seeker_;
    std::shared_ptr<Path> path_;
    std::shared_ptr<Path> pending_;
    // A path given up, renewed as the next request.
    std::shared_ptr<Path> spare_;
    // Horizontal length of the path from each point to its end.
    std::vector<float> lengthFrom_;
    size_t waypoint_ = 0;
    float lastRepathTime_ = -engine::Mathf::Infinity;
    engine::Vector3 searchedDestination_;
    engine::Vector3 desiredVelocity_;
    engine::Vector3 velocity_;
    engine::Vector3 lastPosition_;
    float lastPositionTime_ = 0;
    engine::Vector3 moveTarget_;
    float moveTargetFixedTime_ = 0;
    bool hasMoveTarget_ = false;
};

}  // namespace nav
