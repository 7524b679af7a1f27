#pragma once
// Internal state of the frame loop, shared by the world and the scene manager.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

// The object model's internals, for the world and the scene manager.
struct EngineAccess {
    static void MarkDestroyed(Object* o) { o->MarkDestroyed(); }
    static bool& enableState(Component* c) { return c->enableState_; }
    static bool& awoken(Component* c) { return c->awoken_; }
    static bool& started(Component* c) { return c->started_; }
    static bool& destroyHooksRun(Component* c) { return c->destroyQueued_; }
    static bool Overrides(const Component* c, FrameHook hook) {
        return (c->frameHooks_ >> static_cast<int>(hook)) & 1u;
    }
    static void SetSequence(Component* c, uint64_t s) { c->sequence_ = s; }
    static std::vector<std::unique_ptr<Component>>& Components(GameObject* o) {
        return o->components_;
    }
    static void DetachFromParent(Transform* t) { t->DetachFromParent(); }
    static void SetScene(GameObject* o, Scene* s) { o->scene_ = s; }
    static std::vector<std::unique_ptr<GameObject>>& Objects(Scene* s) { return s->objects_; }
    static std::vector<GameObject*>& Roots(Scene* s) { return s->roots_; }
    static bool& Loaded(Scene* s) { return s->loaded_; }
    static bool& Unloading(Scene* s) { return s->unloading_; }
    static void SetPath(Scene* s, std::string path, int buildIndex) {
        s->path_ = std::move(path);
        s->buildIndex_ = buildIndex;
    }
    static void SetProgress(AsyncOperation* op, float progress) { op->progress_ = progress; }
    static void Complete(AsyncOperation* op) {
        op->progress_ = 1;
        op->done_ = true;
        op->completed_.Invoke(op);
        op->completed_.Clear();
    }
};

}  // namespace engine

namespace engine::detail {

struct ComponentEntry {
    int order;
    uint64_t sequence;
    Component* component;
};

struct PhaseHandler {
    int id;
    std::function<void()> handler;
};

struct PendingDestroy {
    Object* object;
    std::shared_ptr<LifeState> life;
};

struct DelayedDestroy {
    Ref<Object> object;
    double dueTime;
};

struct SceneLoad {
    AsyncOperationPtr operation;
    Ref<Scene> scene;
    int framesLeft;
    LoadSceneMode mode;
};

struct SceneUnload {
    AsyncOperationPtr operation;
    Ref<Scene> scene;
    int framesLeft;
};

struct BuildEntry {
    std::string path;
    SceneManager::Builder builder;
};

struct WorldState {
    // Every attached component but transforms, sorted by execution order then creation.
    std::vector<ComponentEntry> components;
    // The same, per frame hook: the components whose type overrides it.
    std::vector<ComponentEntry> hooked[static_cast<int>(FrameHook::Count)];
    // The same, those not started yet.
    std::vector<ComponentEntry> unstarted;
    uint64_t nextSequence = 1;
    int buildDepth = 0;
    std::vector<Component*> pendingBuild;
    Scene* buildingScene = nullptr;
    // The object whose code runs (World::OwnerScope).
    const GameObject* owner = nullptr;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    // The list the frame's check of the delayed destroys goes through, kept between frames.
    std::vector<DelayedDestroy> delayedScratch;

    double time = 0, unscaledTime = 0, fixedTime = 0, accumulator = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    // The frame's length before the maximum delta caps it.
    float unscaledFrameDuration = 0;
    float maximumDeltaTime = 1.0f / 3.0f, virtualFrameTime = 1.0f / 60.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    bool wallClock = false;
    std::chrono::steady_clock::time_point lastWallTime{};

    std::vector<PhaseHandler> phases[static_cast<int>(Phase::Count)];
    // Kept between frames for the frame loop's passes: handlers per phase; components per frame
    // hook, and for the start pass last.
    std::vector<PhaseHandler> phaseScratch[static_cast<int>(Phase::Count)];
    std::vector<Component*> componentScratch[static_cast<int>(FrameHook::Count) + 1];
    int nextPhaseId = 1;

    std::vector<BuildEntry> buildList;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* activeScene = nullptr;
    std::vector<SceneLoad> loads;
    std::vector<SceneUnload> unloads;
    int asyncLoadFrames = 3;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;
    bool shutDown = false;
};

WorldState& State();

// Builds a scene of the build list into the given (listed, not yet loaded) scene.
void BuildScene(Scene* scene);
// Destroys every object of the scene now, with hooks, and drops it from the list.
void FinishUnload(Scene* scene);
Scene* CreateScene(std::string name, std::string path, int buildIndex);
// End-of-frame work on the scene operations.
void StepSceneOperations();
// Frees every marked object, running OnDisable and OnDestroy first.
void ProcessDestroys();
// Marks a whole hierarchy destroyed (components first), without queueing it.
void MarkHierarchy(GameObject* root);

}  // namespace engine::detail
