/*
 * Turns calculated paths into movement. SearchPath and SetPath hand a request to the seeker and
 * remember it in pending_; its callback leads to OnPathComplete, which installs it as path_ and
 * works out the lengths behind the distance queries. Each Update starts a search when one is due,
 * advances waypoint_, derives desiredVelocity_ from the point it names and lets Move apply the
 * step, then MeasureVelocity compares positions. OnPathComplete takes a path only with two points
 * or more, so waypoint_ can start at 1 and always has a point before it.
 */
#include "nav/ai_path.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "nav/seeker.h"
#include "physics/character_controller.h"
#include "physics/rigidbody.h"

namespace nav {

using engine::Vector3;

namespace {

// A corner of the path counts as passed this close to it.
constexpr float kWaypointRadius = 0.1f;

float Flat(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

Seeker* AIPath::seeker() {
    if (!seeker_) seeker_ = GetComponent<Seeker>();
    return seeker_.get();
}

void AIPath::Awake() {
    if (!seeker()) seeker_ = gameObject()->AddComponent<Seeker>();
}

void AIPath::OnEnable() {
    // Minus infinity makes any repathRate count as elapsed, so the first Update with a finite
    // destination searches at once.
    lastRepathTime_ = -engine::Mathf::Infinity;
    lastPosition_ = transform()->position();
    lastPositionTime_ = engine::Time::time();
    velocity_ = Vector3::zero();
    hasMoveTarget_ = false;
}

void AIPath::OnDisable() {
    // The request is cancelled before pending_ is reset, because pathPending() reads pending_.
    if (Seeker* s = seeker(); s && pathPending()) s->CancelCurrentPathRequest();
    pending_.reset();
    ClearPath();
    velocity_ = Vector3::zero();
}

void AIPath::SearchPath() {
    if (!IsFinite(destination)) return;
    Seeker* s = seeker();
    if (!s) return;
    lastRepathTime_ = engine::Time::time();
    onSearchPath.Invoke();
    searchedDestination_ = destination;
    // Checked again because an onSearchPath handler may have changed the destination or destroyed
    // this component.
    if (!IsFinite(destination) || !alive()) return;
    // The callback may run after this follower is gone, so it holds the life token and tests it
    // before touching this.
    engine::LifeToken life = lifetime();
    pending_ = s->StartPath(NewRequest(transform()->position(), destination),
                            [this, life](const std::shared_ptr<Path>& p) {
                                if (life->alive) OnPathComplete(p);
                            });
}

std::shared_ptr<Path> AIPath::NewRequest(Vector3 start, Vector3 end) {
    if (!spare_) return Path::Construct(start, end);
    // Moving the spare out leaves spare_ null, so the same object can't be handed out for two
    // requests.
    std::shared_ptr<Path> request = std::move(spare_);
    request->Renew(start, end);
    return request;
}

void AIPath::SetPath(const std::shared_ptr<Path>& path) {
    Seeker* s = seeker();
    if (!s) {
        engine::Log::ErrorF("AIPath on \"{}\": no Seeker to follow a path with", name());
        return;
    }
    // A running search ends here whatever the argument is, so its late result can't replace the
    // path given now.
    if (pathPending()) s->CancelCurrentPathRequest();
    pending_.reset();
    if (!path) {
        ClearPath();
        return;
    }
    if (path->state() == PathState::Returned) {
        OnPathComplete(path);
        return;
    }
    if (path->state() == PathState::Pending) {
        engine::Log::Error(
            "AIPath: SetPath needs a new or a calculated path (this one is being calculated "
            "elsewhere)");
        return;
    }
    lastRepathTime_ = engine::Time::time();
    // Marks the destination as already searched for; otherwise Update would see it as changed and
    // search again as soon as this path is done.
    searchedDestination_ = destination;
    engine::LifeToken life = lifetime();
    pending_ = s->StartPath(path, [this, life](const std::shared_ptr<Path>& p) {
        if (life->alive) OnPathComplete(p);
    });
}

void AIPath::OnPathComplete(const std::shared_ptr<Path>& path) {
    if (path == pending_) pending_.reset();
    // One point gives no segment to follow, and waypoint_ = 1 below would lie outside the list.
    if (path->error || path->vectorPath.size() < 2) {
        ClearPath();
        return;
    }
    // SetPath(GetPath()) arrives here with the argument referring to path_ itself; releasing it
    // would leave the argument null.
    if (path != path_) ReleasePath();
    path_ = path;
    const auto& points = path->vectorPath;
    // Filled from the end backwards: points at x = 0, 3 and 7 give 7, 4 and 0.
    lengthFrom_.assign(points.size(), 0.0f);
    for (size_t i = points.size() - 1; i-- > 0;)
        lengthFrom_[i] = lengthFrom_[i + 1] + Flat(points[i], points[i + 1]);
    waypoint_ = 1;
}

void AIPath::ClearPath() {
    ReleasePath();
    lengthFrom_.clear();
    waypoint_ = 0;
    desiredVelocity_ = Vector3::zero();
}

void AIPath::ReleasePath() {
    // Only a path nobody else holds may become the spare, since Renew would change it under its
    // other holders.
    if (path_.use_count() == 1) {
        // Its callback holds on to the lives of the seeker and this follower.
        path_->callback = nullptr;
        spare_ = std::move(path_);
    }
    path_.reset();
}

float AIPath::remainingDistance() const {
    if (!path_) return engine::Mathf::Infinity;
    // With points at x = 0, 3 and 7 and the object at x = 1 heading for the second, this is 2 + 4
    // = 6.
    return Flat(transform()->position(), path_->vectorPath[waypoint_]) + lengthFrom_[waypoint_];
}

bool AIPath::reachedEndOfPath() const {
    return path_ && remainingDistance() <= endReachedDistance;
}

bool AIPath::reachedDestination() const {
    if (!reachedEndOfPath() || !IsFinite(destination)) return false;
    // The gap between the path's end and the destination counts as distance still to go: with 0.1
    // left, a gap of 0.15 and a limit of 0.2, the sum 0.25 is not reached.
    return remainingDistance() + Flat(destination, path_->vectorPath.back()) <= endReachedDistance;
}

void AIPath::AdvanceWaypoints(Vector3 position) {
    const auto& points = path_->vectorPath;
    // Stops at the last point, so waypoint_ stays a valid index.
    while (waypoint_ + 1 < points.size()) {
        Vector3 corner = points[waypoint_];
        Vector3 incoming = corner - points[waypoint_ - 1];
        Vector3 offset = position - corner;
        // The corner is passed once the object crosses the line through it at right angles to the
        // incoming segment, even well to the side. Coming from (0, 0) to a corner at (3, 0), the
        // position (3.2, 1) gives 3 * 0.2 = 0.6 and counts. Two equal points give 0 and count as
        // well.
        bool passed = incoming.x * offset.x + incoming.z * offset.z >= 0;
        if (!passed && Flat(position, corner) > kWaypointRadius) break;
        ++waypoint_;
    }
}

void AIPath::Update() {
    // A destination that changes during a search waits for that search to finish; the next Update
    // then sees the difference and searches again.
    if (canSearch && !pathPending() && IsFinite(destination) &&
        (engine::Time::time() - lastRepathTime_ >= repathRate ||
         !Same(destination, searchedDestination_)))
        SearchPath();

    float dt = engine::Time::deltaTime();
    Vector3 position = transform()->position();
    desiredVelocity_ = Vector3::zero();
    if (path_) {
        AdvanceWaypoints(position);
        Vector3 target = path_->vectorPath[waypoint_];
        Vector3 toTarget(target.x - position.x, 0, target.z - position.z);
        float distance = toTarget.magnitude();
        bool last = waypoint_ + 1 == path_->vectorPath.size();
        // Too close to the point there is no usable direction, and the division below would blow
        // up.
        if (canMove && distance > 1e-4f) {
            // On the last stretch, 0.05 away with a frame of 0.1 s, the speed is capped at 0.5,
            // which covers exactly 0.05.
            float speed = maxSpeed;
            // Lands on the end point instead of passing it.
            if (last && dt > 0) speed = std::min(speed, distance / dt);
            desiredVelocity_ = toTarget / distance * speed;
        }
    }

    if (canMove && dt > 0) {
        Vector3 flat(desiredVelocity_.x, 0, desiredVelocity_.z);
        if (updatePosition && flat.sqrMagnitude() > 0) Move(flat * dt);
        if (updateRotation && flat.sqrMagnitude() > 0) {
            engine::Quaternion look = engine::Quaternion::LookRotation(flat);
            transform()->SetRotation(engine::Quaternion::RotateTowards(transform()->rotation(),
                                                                       look, rotationSpeed * dt));
        }
    }

    MeasureVelocity();
}

// Tries an enabled character controller first, then an enabled body that is not kinematic;
// everything else is moved through its transform.
void AIPath::Move(Vector3 delta) {
    if (auto* controller = GetComponent<engine::CharacterController>();
        controller && controller->enabled()) {
        controller->Move(delta);
        return;
    }
    auto* body = GetComponent<engine::Rigidbody>();
    if (body && body->enabled() && !body->isKinematic()) {
        // Placed in the next physics step, keeping its own velocity (pushes, gravity); moves
        // of several frames before that step add up.
        float fixedTime = engine::Time::fixedTime();
        // The body's position doesn't change until the physics step. With the body at 0 and two
        // frames of 0.02, the second frame starts from the target 0.02 and asks for 0.04; starting
        // from the body it would ask for 0.02 again. A new fixedTime means the step has run, and
        // the body's own position counts again.
        Vector3 from =
            hasMoveTarget_ && fixedTime == moveTargetFixedTime_ ? moveTarget_ : body->position();
        moveTarget_ = from + delta;
        moveTargetFixedTime_ = fixedTime;
        hasMoveTarget_ = true;
        body->MovePosition(moveTarget_);
        return;
    }
    transform()->SetPosition(transform()->position() + delta);
}

void AIPath::MeasureVelocity() {
    float now = engine::Time::time();
    if (engine::Time::deltaTime() <= 0) {
        velocity_ = Vector3::zero();
        return;
    }
    Vector3 position = transform()->position();
    if (!Same(position, lastPosition_)) {
        // Divides by the time since the last change of position, not by the frame time: a body
        // that jumps 0.02 every second frame of 0.01 s gets 0.02 / 0.02 = 1, not 2.
        velocity_ = (position - lastPosition_) / (now - lastPositionTime_);
        lastPosition_ = position;
        lastPositionTime_ = now;
    } else if (now - lastPositionTime_ > engine::Time::fixedDeltaTime() * 1.01f) {
        // Still for longer than a physics step: at rest.
        velocity_ = Vector3::zero();
        // Restarts the clock, so that the first move after a rest isn't averaged over the whole
        // rest.
        lastPositionTime_ = now;
    }
}

}  // namespace nav
