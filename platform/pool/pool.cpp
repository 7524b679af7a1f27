/*
 * Keeps a record of each object the pool made, with its template and whether it is handed out or
 * waiting. A spawn takes a waiting object or instantiates one, places it, and only then activates
 * it, runs its callbacks and raises the event; a despawn runs the callbacks and event first and
 * deactivates last. The records live in the world context, and those of destroyed objects are
 * swept out before spawning, prewarming and despawning all.
 */
#include "pool/pool.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "pool/poolable.h"

namespace pool {

using engine::GameObject;
using engine::Transform;

namespace {

// The record can outlast its object: the reference tests false once the object is destroyed, and
// Prune removes the record later.
struct Instance {
    engine::Ref<GameObject> object;
    engine::TemplateRef templ;
    bool spawned = false;
};

struct PoolState {
    std::vector<Instance> instances;
    engine::Event<GameObject*> spawned;
    engine::Event<GameObject*> despawned;
};

PoolState& S() {
    return engine::WorldContext::Get<PoolState>();
}

// Drops the instances whose objects are gone.
void Prune() {
    std::erase_if(S().instances, [](const Instance& i) { return !i.object; });
}

Instance* Find(const GameObject* object) {
    for (auto& i : S().instances)
        if (i.object.get() == object) return &i;
    return nullptr;
}

template <class F>
void ForEachPoolable(GameObject* object, F&& call) {
    for (IPoolable* p : object->GetComponentsInChildren<IPoolable>(true)) {
        auto* component = dynamic_cast<engine::Component*>(p);
        // The list was gathered before the first callback, and an earlier callback may have
        // destroyed a later component. A poolable that is not a Component cannot be tested and is
        // called regardless.
        if (component && !component->alive()) continue;
        call(p);
    }
}

// A waiting instance that can go under the parent, or a new inactive one; marked spawned.
GameObject* Take(const engine::TemplateRef& templ, Transform* parent) {
    if (!templ) {
        engine::Log::Error("Pool: the template is missing");
        return nullptr;
    }
    Prune();
    // A root can only be placed in the scene it already lives in.
    engine::Scene* rootScene = parent ? nullptr : engine::World::SceneForNewObjects();
    for (auto& i : S().instances) {
        if (i.spawned || i.templ != templ) continue;
        GameObject* object = i.object.get();
        // With a parent rootScene is null, so a waiting instance from whichever scene will do.
        if (rootScene && object->scene() != rootScene) continue;
        i.spawned = true;
        object->transform()->SetParent(parent, false);
        return object;
    }
    GameObject* object = engine::Instantiate(templ, parent, false);
    // Recorded as spawned before activation, so a Despawn called from OnSpawn already finds the
    // object.
    if (object) S().instances.push_back({object, templ, true});
    return object;
}

GameObject* Activate(GameObject* object) {
    object->SetActive(true);
    ForEachPoolable(object, [](IPoolable* p) { p->OnSpawn(); });
    S().spawned.Invoke(object);
    return object;
}

}  // namespace

GameObject* Pool::Spawn(const engine::TemplateRef& templ, Transform* parent) {
    GameObject* object = Take(templ, parent);
    if (!object) return nullptr;
    // A reused instance still has the pose of its last use, so both parts are reset.
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    return Activate(object);
}

GameObject* Pool::Spawn(const engine::TemplateRef& templ, engine::Vector3 position,
                        engine::Quaternion rotation, Transform* parent) {
    GameObject* object = Take(templ, parent);
    if (!object) return nullptr;
    object->transform()->SetPositionAndRotation(position, rotation);
    return Activate(object);
}

void Pool::Despawn(GameObject* object) {
    if (!object || !object->alive()) return;
    Instance* instance = Find(object);
    if (!instance) {
        engine::Log::WarningF("Pool: {} was not spawned by the pool; destroying it",
                              object->name());
        engine::Destroy(object);
        return;
    }
    if (!instance->spawned) return;
    // Cleared before the callbacks, so a nested Despawn of the same object returns at the test
    // above instead of running them twice. The record pointer is not used after this, since a
    // spawn in a callback can grow the vector and move the records.
    instance->spawned = false;
    ForEachPoolable(object, [](IPoolable* p) { p->OnDespawn(); });
    S().despawned.Invoke(object);
    if (object->alive()) object->SetActive(false);
}

void Pool::DespawnAll() {
    Prune();
    // The objects are copied out first, because callbacks may spawn and so change the instance
    // list during the walk.
    std::vector<GameObject*> objects;
    for (auto& i : S().instances)
        if (i.spawned) objects.push_back(i.object.get());
    // A callback may destroy another object of the list; Despawn skips those.
    for (GameObject* object : objects)
        Despawn(object);
}

bool Pool::IsSpawned(const GameObject* object) {
    // A null would otherwise match a record whose object is gone.
    if (!object) return false;
    const Instance* instance = Find(object);
    return instance && instance->spawned;
}

void Pool::Prewarm(const engine::TemplateRef& templ, int count) {
    if (!templ) {
        engine::Log::Error("Pool: the template is missing");
        return;
    }
    Prune();
    // Spawned instances do not count. With two waiting, a count of 5 makes three more, and a count
    // of 2 or less makes none.
    int waiting = static_cast<int>(
        std::count_if(S().instances.begin(), S().instances.end(),
                      [&](const Instance& i) { return !i.spawned && i.templ == templ; }));
    for (; waiting < count; ++waiting) {
        GameObject* object = engine::Instantiate(templ, nullptr, false);
        if (!object) return;
        S().instances.push_back({object, templ, false});
    }
}

engine::Event<GameObject*>& Pool::spawned() {
    return S().spawned;
}
engine::Event<GameObject*>& Pool::despawned() {
    return S().despawned;
}

}  // namespace pool
