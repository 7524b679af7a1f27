#pragma once
// What lives in the world: objects, components, colliders, bodies, tweens, tasks and event
// subscriptions. Between levels these return to what they were after the first level.

#include <cstdint>
#include <ostream>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "physics/physics_world.h"
#include "tasks/scheduler.h"
#include "tween/tweens.h"

namespace testsupport {

struct LiveCounts {
    size_t objects = 0;
    size_t components = 0;
    int colliders = 0;
    int bodies = 0;
    int tweens = 0;
    int tasks = 0;
    int64_t subscriptions = 0;
    bool operator==(const LiveCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << c.objects << " objects, " << c.components << " components, " << c.colliders
               << " colliders, " << c.bodies << " bodies, " << c.tweens << " tweens, " << c.tasks
               << " tasks, " << c.subscriptions << " subscriptions";
}

inline LiveCounts CountLive() {
    LiveCounts c;
    c.objects = engine::AllGameObjects().size();
    c.components = engine::ComponentCount();
    if (auto* physics = engine::detail::PhysicsWorld::Existing()) {
        c.colliders = physics->colliderCount();
        c.bodies = physics->bodyCount();
    }
    c.tweens = tween::Tweens::TotalTweens();
    c.tasks = tasks::LiveTaskCount();
    c.subscriptions = engine::HeldEventSubscriptions();
    return c;
}

}  // namespace testsupport
