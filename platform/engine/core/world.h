#pragma once
// The frame loop and the object lifetime: creation, activation, hooks, deferred destroy.
//
// One frame: input, fixed steps (fixed update, physics), update, tasks and routines, tweens,
// late update, camera brain, render, end-of-frame waits, then deferred destroys and scene
// operations. Headless the loop runs on a virtual clock; on screen it follows the wall clock.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace engine {

// Points in the frame where subsystems hook in.
enum class Phase {
    Input,        // before anything else in the frame
    FixedStep,    // after the components' fixed update, once per fixed step (physics)
    Tasks,        // after update: routines and tasks resume
    Tweens,       // after tasks
    CameraBrain,  // after late update
    Render,       // after the camera brain
    EndOfFrame,   // end-of-frame waits
    Count
};

class World {
  public:
    // Runs one frame on the clock (the virtual frame time, or the wall clock when chosen).
    static void Step();
    // Runs one frame of the given unscaled length.
    static void Step(float unscaledDelta);
    static void RunFrames(int frames);
    // Runs frames until the condition holds (checked before each frame); false on timeout.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    static void SetVirtualFrameTime(float seconds);
    static float virtualFrameTime();
    static void UseWallClock(bool wallClock);
    static bool usesWallClock();

    static int AddPhaseHandler(Phase phase, std::function<void()> handler);
    static void RemovePhaseHandler(int id);

    // The pause notice: every active component's OnApplicationPause, then Application's event.
    static void SetPaused(bool paused);
    // The quit sequence: quit hooks, Application::quitting(), then every object is destroyed.
    // Runs once; later calls do nothing.
    static void Shutdown();
    // Destroys every object and scene (with their destroy hooks), then the subsystems' state
    // (WorldContext), and starts time afresh.
    static void Reset();

    // While building (a scene or a template), new components wait; they wake together when the
    // outermost build ends, sorted by execution order and creation.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool building();

    // While it lives, objects made without a parent land in the owner's scene (the scene of a
    // component's object, or of the object itself). The world holds one around each hook.
    class OwnerScope {
      public:
        explicit OwnerScope(const Object* owner);
        explicit OwnerScope(const Component* owner);
        explicit OwnerScope(const GameObject* owner);
        // The object of the life token while it lives; else the owner stays as it is.
        explicit OwnerScope(const LifeToken& owner);
        ~OwnerScope();
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

      private:
        const GameObject* previous_;
    };

    // Internal, used by the object model.
    static void OnComponentAttached(Component* component);
    static void OnActivated(GameObject* root);
    static void OnDeactivating(GameObject* root);
    static void OnEnabledChanged(Component* component);
    static void QueueDestroy(Object* object);
    // The scene being built; else the scene of the owner whose code runs (OwnerScope); else the
    // active scene.
    static Scene* SceneForNewObjects();
    // The object whose scene an owner's new objects go to: a component's object, or the object
    // itself; null for other objects.
    static const GameObject* OwnerObject(const Object* owner);
    static void RunActivation(std::vector<Component*> batch);
};

// Raises the event with each listener run as the code of the object whose life token it was
// subscribed with (World::OwnerScope); for listener lists that input raises.
template <class... Args>
void InvokeAsListenersOwners(Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.InvokeThrough(
        [](const LifeToken& owner, const auto& call) {
            World::OwnerScope scope(owner);
            call();
        },
        args...);
}

// A fresh copy of a template, under the parent or at the root of World::SceneForNewObjects(). An
// inactive copy wakes when it is activated (injection can run before).
GameObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr, bool active = true);
GameObject* Instantiate(const TemplateRef& templ, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr, bool active = true);

// Marks at once (no more hooks, handles read null); frees at the end of the frame.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.get()));
}
// Destroys after the given seconds of game time.
void Destroy(Object* object, float delaySeconds);

// Moves a root object (or the root of its hierarchy) to the persistent scene.
void DontDestroyOnLoad(GameObject* object);

// Objects in the loaded scenes and the persistent scene, in scene order then creation order.
std::vector<GameObject*> AllGameObjects();
// Components attached to objects of the world, transforms aside.
size_t ComponentCount();

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* o : AllGameObjects()) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto& c : o->components()) {
            if (!c->alive()) continue;
            if (auto* t = ComponentCast<T>(c.get())) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* o : AllGameObjects()) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto& c : o->components())
            if (c->alive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

}  // namespace engine
