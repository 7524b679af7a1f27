#pragma once
// An object pool keyed by template: despawned objects wait inactive where they are and are
// handed out again by the next spawn of their template.

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace pool {

class Pool {
  public:
    // A waiting instance of the template, or a new one, at the parent's origin (local position
    // zero, no local rotation; the active scene's root when no parent), activated. Null when the
    // template is missing.
    static engine::GameObject* Spawn(const engine::TemplateRef& templ,
                                     engine::Transform* parent = nullptr);
    // The same at a world position and rotation.
    static engine::GameObject* Spawn(const engine::TemplateRef& templ, engine::Vector3 position,
                                     engine::Quaternion rotation,
                                     engine::Transform* parent = nullptr);
    // Takes a spawned object back: its callbacks, then it is deactivated in place. An object the
    // pool did not make is destroyed with a warning; a waiting one is left alone.
    static void Despawn(engine::GameObject* object);
    // Every spawned object.
    static void DespawnAll();
    static bool IsSpawned(const engine::GameObject* object);
    // Makes inactive instances until at least count of the template wait.
    static void Prewarm(const engine::TemplateRef& templ, int count);

    // Raised after the object's own callbacks.
    static engine::Event<engine::GameObject*>& spawned();
    static engine::Event<engine::GameObject*>& despawned();
};

}  // namespace pool
