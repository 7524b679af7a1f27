/*
 * Ties tasks to the life of engine objects by subscribing kills to their events. BindOwner covers
 * destruction; StartRoutine adds deactivation and lists the task under its component's instance id
 * for StopAllRoutines. Each subscription and list entry is removed by an onEnd callback of the
 * task, so tasks that end early leave nothing behind.
 */
#include "tasks/routine.h"

#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace tasks {

namespace detail {

namespace {

// Subscribes the kill to an event of the owner; the subscription ends with the task.
void KillOn(const std::shared_ptr<CoreBase>& core, engine::Event<>& event,
            const engine::Object& owner) {
    // Held weakly, so the subscription does not keep a finished task in memory.
    std::weak_ptr<CoreBase> weak = core;
    engine::EventToken token = event.Subscribe([weak] {
        if (auto c = weak.lock()) Kill(c);
    });
    // The event is a member of the owner's side and is captured by reference; the life token tells
    // whether it may still be touched when the task ends.
    engine::LifeToken life = owner.lifetime();
    core->onEnd.push_back([&event, token, life] {
        if (life->alive) event.Unsubscribe(token);
    });
}

}  // namespace

void BindOwner(const std::shared_ptr<CoreBase>& core, const engine::Object& owner) {
    if (core->ended()) return;
    if (!owner.alive()) {
        Kill(core);
        return;
    }
    // The first owner stays the one whose context the task runs in. Binding to a second object
    // only adds another reason to be killed.
    if (!core->owner) {
        core->owner = &owner;
        core->ownerObject = engine::World::OwnerObject(&owner);
    }
    KillOn(core, const_cast<engine::Object&>(owner).destroyed(), owner);
}

}  // namespace detail

CancellationToken DestroyToken(const engine::Object& owner) {
    auto source = std::make_shared<CancellationTokenSource>();
    if (!owner.alive()) {
        source->Cancel();
        return source->Token();
    }
    // The handler holds the source, so the token still gets cancelled after this function's own
    // pointer is gone.
    const_cast<engine::Object&>(owner).destroyed().Subscribe([source] { source->Cancel(); });
    return source->Token();
}

namespace {

// The routines of each owner (by instance id).
struct RoutineState {
    std::unordered_map<int, std::vector<std::weak_ptr<detail::CoreBase>>> routines;
};

std::unordered_map<int, std::vector<std::weak_ptr<detail::CoreBase>>>& Routines() {
    return engine::WorldContext::Get<RoutineState>().routines;
}

}  // namespace

Routine StartRoutine(engine::Component& owner, Task<> body) {
    auto core = body.core();
    if (!core) return Routine();
    // A missing object, an inactive one and a dead component all end here with the same message,
    // and the body is killed.
    if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy() || !owner.alive()) {
        engine::Log::Error("Coroutine couldn't be started because the game object '" +
                           owner.name() + "' is inactive!");
        detail::Kill(core);
        return Routine();
    }
    if (core->ended()) return Routine(core);
    detail::BindOwner(core, owner);
    detail::KillOn(core, owner.gameObject()->deactivated(), *owner.gameObject());
    int id = owner.GetInstanceID();
    auto& list = Routines()[id];
    std::erase_if(list, [](const std::weak_ptr<detail::CoreBase>& w) { return w.expired(); });
    list.push_back(core);
    // Finds the entry again by id, because it may be gone by then. The raw pointer is only
    // compared, not followed.
    core->onEnd.push_back([id, raw = core.get()] {
        auto it = Routines().find(id);
        if (it == Routines().end()) return;
        std::erase_if(it->second, [raw](const std::weak_ptr<detail::CoreBase>& w) {
            auto c = w.lock();
            return !c || c.get() == raw;
        });
        if (it->second.empty()) Routines().erase(it);
    });
    body.Forget();
    return Routine(core);
}

void StopAllRoutines(engine::Component& owner) {
    auto it = Routines().find(owner.GetInstanceID());
    if (it == Routines().end()) return;
    // Works on a copy: Kill runs the onEnd callback above, which erases from the stored list and
    // can remove the whole entry.
    auto list = it->second;
    for (auto& weak : list)
        if (auto core = weak.lock()) detail::Kill(core);
}

}  // namespace tasks
