/*
 * Drives the life of objects and components and the frame loop, with everything kept in the one
 * WorldState that State returns. Attached components enter lists sorted by execution order, are
 * woken by RunActivation at once or when the outermost BuildScope closes, and get Start at the
 * beginning of a later step. Step advances the clocks, runs hooks and phases in a fixed order, and
 * frees destroyed objects at its end. Destroying marks an object dead at once but leaves its
 * memory in place until ProcessDestroys, so passes in progress keep valid pointers.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world_context.h"
#include "engine/core/world_state.h"

namespace engine {

using detail::State;

namespace detail {

WorldState& State() {
    // Built on the first call, so code that runs during static initialization can already use it.
    static WorldState state;
    return state;
}

}  // namespace detail

namespace {

// Runs one hook; a throwing hook is logged and the loop goes on.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    // While the hook runs, its component's object is the owner, so SceneForNewObjects puts what
    // the hook creates into that object's scene, unless a scene is being built.
    World::OwnerScope owner(c);
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in {}.{}: {}", c->typeName(), hook, e.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in {}.{}", c->typeName(), hook));
    }
}

// A list for one pass over a copy of something that may change during the pass, kept in the
// world between passes so that a steady frame allocates none (a nested pass takes a fresh one).
template <class T>
class Scratch {
  public:
    // Moving leaves the kept list empty, so a nested pass on the same slot cannot disturb the
    // outer one's items. Clearing keeps the capacity.
    explicit Scratch(std::vector<T>& kept) : kept_(kept), list_(std::move(kept)) { list_.clear(); }
    ~Scratch() {
        list_.clear();
        // The outer pass ends last, so its buffer replaces the one a nested pass gave back.
        kept_ = std::move(list_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& list() { return list_; }

  private:
    std::vector<T>& kept_;
    std::vector<T> list_;
};

void RunPhase(Phase phase) {
    auto i = static_cast<int>(phase);
    Scratch<detail::PhaseHandler> handlers(State().phaseScratch[i]);
    // Handlers may add or remove handlers: one added during the pass first runs in the next pass,
    // and one removed during it still runs in this one.
    handlers.list().assign(State().phases[i].begin(), State().phases[i].end());
    for (auto& h : handlers.list())
        h.handler();
}

// The components of the list, into the scratch list.
std::vector<Component*>& Snapshot(const std::vector<detail::ComponentEntry>& list,
                                  Scratch<Component*>& scratch) {
    for (auto& e : list)
        scratch.list().push_back(e.component);
    return scratch.list();
}

std::vector<Component*> Snapshot(const std::vector<detail::ComponentEntry>& list) {
    std::vector<Component*> out;
    out.reserve(list.size());
    for (auto& e : list)
        out.push_back(e.component);
    return out;
}

std::vector<Component*> Snapshot() {
    return Snapshot(State().components);
}

// Components that currently receive per-frame hooks.
bool Receives(const Component* c) {
    // The alive test matters because a destroyed component stays in the lists until the destroy
    // queue is processed.
    return c->alive() && c->isActiveAndEnabled() && c->awoken();
}

// Depth first, each parent before its children.
void CollectHierarchy(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children())
        CollectHierarchy(child->gameObject(), out);
}

bool IsTransform(const Component* c) {
    return ComponentCast<Transform>(c) != nullptr;
}

}  // namespace

using A = EngineAccess;

namespace {

void StartPending() {
    // The slot after the last hook's belongs to Start, so this pass shares no buffer with
    // ForEachStarted.
    Scratch<Component*> scratch(State().componentScratch[static_cast<int>(FrameHook::Count)]);
    for (Component* c : Snapshot(State().unstarted, scratch)) {
        if (A::started(c) || !Receives(c) || !A::enableState(c)) continue;
        // Set before the call, so a Start that throws is not run again.
        A::started(c) = true;
        Guarded(c, "Start", [&] { c->Start(); });
    }
    // Inactive or disabled components stay in the list and are tried again each frame. Those
    // attached during this pass are not in the snapshot and wait for the next frame.
    std::erase_if(State().unstarted,
                  [](const detail::ComponentEntry& e) { return A::started(e.component); });
}

template <class F>
void ForEachStarted(FrameHook hook, const char* name, F&& f) {
    const auto i = static_cast<int>(hook);
    Scratch<Component*> scratch(State().componentScratch[i]);
    for (Component* c : Snapshot(State().hooked[i], scratch)) {
        // Tested just before each call, so a component that an earlier one disabled or destroyed
        // in this pass is skipped.
        if (!A::started(c) || !Receives(c) || !A::enableState(c)) continue;
        Guarded(c, name, [&] { f(c); });
    }
}

void Disable(Component* c) {
    // enableState is true from just before OnEnable until just before OnDisable. Testing and
    // flipping it here keeps the two hooks paired, even when OnDisable itself leads back to this
    // function.
    if (!A::enableState(c)) return;
    A::enableState(c) = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

}  // namespace

// Awake and OnEnable run back to back for one component before the next gets either. A component
// listed twice is harmless, because the flags stop a second call.
void World::RunActivation(std::vector<Component*> batch) {
    // Lower orders go first and older components win ties: orders 5, 0, 0 created in that sequence
    // run as second, third, first.
    std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
        int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
        return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
    });
    for (Component* c : batch) {
        // A component on an inactive object stays unawoken until OnActivated brings it here again.
        if (!c->alive() || !c->gameObject()->activeInHierarchy()) continue;
        if (!A::awoken(c)) {
            A::awoken(c) = true;
            Guarded(c, "Awake", [&] { c->Awake(); });
        }
        // Asked again because Awake may have destroyed, disabled or deactivated the component. One
        // that is merely disabled still gets its Awake.
        if (c->alive() && c->enabled() && c->gameObject()->activeInHierarchy() &&
            !A::enableState(c)) {
            A::enableState(c) = true;
            Guarded(c, "OnEnable", [&] { c->OnEnable(); });
        }
    }
}

void World::OnComponentAttached(Component* c) {
    auto& s = State();
    A::SetSequence(c, s.nextSequence++);
    // Transforms get a sequence number but enter no list, so the world never calls hooks on them.
    if (IsTransform(c)) return;
    // The newest comes last among those of its order.
    const detail::ComponentEntry entry{c->ExecutionOrder(), c->creationSequence(), c};
    auto insert = [&](std::vector<detail::ComponentEntry>& list) {
        // upper_bound finds the place after equal orders: adding order 0 to -10, 0, 0, 5 inserts
        // at index 3. The order is read once at attachment, so a later change does not move the
        // entry.
        auto it =
            std::upper_bound(list.begin(), list.end(), entry.order,
                             [](int o, const detail::ComponentEntry& e) { return o < e.order; });
        list.insert(it, entry);
    };
    insert(s.components);
    insert(s.unstarted);
    // Only components that override a hook are listed for it, which spares the per-frame passes
    // the empty ones.
    for (int hook = 0; hook < static_cast<int>(FrameHook::Count); ++hook)
        if (A::Overrides(c, static_cast<FrameHook>(hook))) insert(s.hooked[hook]);
    if (s.buildDepth > 0)
        s.pendingBuild.push_back(c);
    else if (c->gameObject()->activeInHierarchy())
        RunActivation({c});
}

void World::OnActivated(GameObject* root) {
    // An object switched on under an inactive parent is still inactive, so nothing wakes yet.
    if (!root->activeInHierarchy()) return;
    std::vector<GameObject*> objects;
    CollectHierarchy(root, objects);
    std::vector<Component*> batch;
    for (GameObject* o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (!IsTransform(c.get())) batch.push_back(c.get());
    }
    // During a build the components wait with the others, since the hierarchy may not be complete.
    if (State().buildDepth > 0) {
        auto& pending = State().pendingBuild;
        pending.insert(pending.end(), batch.begin(), batch.end());
        return;
    }
    RunActivation(std::move(batch));
}

// Expects the active flag or parent to have changed already: it looks for components whose
// OnEnable has run but which no longer count as active and enabled.
void World::OnDeactivating(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectHierarchy(root, objects);
    std::vector<GameObject*> turnedOff;
    for (GameObject* o : objects) {
        bool any = false;
        for (auto& c : o->components()) {
            if (IsTransform(c.get())) continue;
            if (A::enableState(c.get()) && !c->isActiveAndEnabled()) {
                Disable(c.get());
                any = true;
            }
        }
        if (!o->activeInHierarchy() && (any || o->alive())) turnedOff.push_back(o);
    }
    // Raised after the loop, so listeners run once the components below the root have had their
    // OnDisable.
    for (GameObject* o : turnedOff)
        o->deactivated().Invoke();
}

void World::OnEnabledChanged(Component* c) {
    // An unawoken component needs nothing here, as RunActivation reads its enabled flag when it
    // wakes.
    if (!A::awoken(c) || !c->alive()) return;
    if (c->isActiveAndEnabled() && !A::enableState(c)) {
        A::enableState(c) = true;
        Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    } else if (!c->isActiveAndEnabled()) {
        Disable(c);
    }
}

World::BuildScope::BuildScope() {
    ++State().buildDepth;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope activates: closing an inner one takes the depth from 2 to 1 and
    // leaves the batch pending.
    if (--State().buildDepth > 0) return;
    // Taken out before any hook runs, because an Awake may open and close a scope of its own,
    // which would use the same list.
    auto batch = std::move(State().pendingBuild);
    State().pendingBuild.clear();
    RunActivation(std::move(batch));
}

bool World::building() {
    return State().buildDepth > 0;
}

// A component stands for its object and an object for itself; null or any other kind gives null.
const GameObject* World::OwnerObject(const Object* owner) {
    auto* component = dynamic_cast<const Component*>(owner);
    return component ? component->gameObject() : dynamic_cast<const GameObject*>(owner);
}

World::OwnerScope::OwnerScope(const Object* owner) : previous_(State().owner) {
    State().owner = OwnerObject(owner);
}

World::OwnerScope::OwnerScope(const Component* owner) : previous_(State().owner) {
    State().owner = owner ? owner->gameObject() : nullptr;
}

World::OwnerScope::OwnerScope(const GameObject* owner) : previous_(State().owner) {
    State().owner = owner;
}

World::OwnerScope::OwnerScope(const LifeToken& owner) : previous_(State().owner) {
    // An empty or dead token leaves the current owner in force, whereas the other constructors
    // replace it even with null.
    if (!owner || !owner->alive) return;
    if (const GameObject* object = OwnerObject(owner->object)) State().owner = object;
}

World::OwnerScope::~OwnerScope() {
    State().owner = previous_;
}

// The scene being built comes first, then the owner's scene, then the active one. If there is
// none, an empty scene is made and set active, so the next call finds it.
Scene* World::SceneForNewObjects() {
    auto& s = State();
    if (s.buildingScene) return s.buildingScene;
    if (s.owner && s.owner->scene()) return s.owner->scene();
    if (s.activeScene && s.activeScene->alive()) return s.activeScene;
    Scene* scene = detail::CreateScene("Untitled", "", -1);
    A::Loaded(scene) = true;
    s.activeScene = scene;
    return scene;
}

// ---- destroy ----

namespace detail {

// Marks the objects and components dead at once; the hooks and the freeing follow in
// ProcessDestroys.
void MarkHierarchy(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectHierarchy(root, objects);
    for (GameObject* o : objects) {
        for (auto& comp : o->components())
            A::MarkDestroyed(comp.get());
        A::MarkDestroyed(o);
    }
}

namespace {

void RunDestroyHooks(Component* c) {
    // Makes the hooks run once even if the component is reached again, for example when it was
    // queued alone and then with its object.
    if (A::destroyHooksRun(c)) return;
    A::destroyHooksRun(c) = true;
    // OnDisable comes before OnDestroy, and a component that never woke gets no OnDestroy.
    Disable(c);
    if (A::awoken(c)) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
}

// Must run before the memory goes, since these lists hold raw pointers that the next pass would
// follow.
void Unregister(const std::unordered_set<Component*>& gone) {
    auto isGone = [&](const ComponentEntry& e) { return gone.count(e.component) > 0; };
    std::erase_if(State().components, isGone);
    std::erase_if(State().unstarted, isGone);
    for (auto& list : State().hooked)
        std::erase_if(list, isGone);
    std::erase_if(State().pendingBuild, [&](Component* c) { return gone.count(c) > 0; });
}

void FreeComponent(Component* c) {
    RunDestroyHooks(c);
    Unregister({c});
    std::erase_if(A::Components(c->gameObject()),
                  [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void FreeHierarchy(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectHierarchy(root, objects);
    // All hooks of the hierarchy run before anything is freed, so an OnDestroy can still reach its
    // siblings, parent and children.
    for (GameObject* o : objects)
        for (auto& c : o->components())
            if (!IsTransform(c.get())) RunDestroyHooks(c.get());
    // Hooks may have changed the hierarchy; free what is below the root now.
    objects.clear();
    CollectHierarchy(root, objects);
    std::unordered_set<Component*> gone;
    std::unordered_set<GameObject*> goneObjects(objects.begin(), objects.end());
    for (GameObject* o : objects)
        for (auto& c : o->components())
            gone.insert(c.get());
    Unregister(gone);
    // Needs the root's transform intact, so it comes before the erase; afterwards neither a parent
    // nor a scene's root list points at the root.
    A::DetachFromParent(root->transform());
    // Each scene owns its objects, so the erase below, which frees them, is done once per scene
    // involved.
    std::vector<Scene*> scenes;
    for (GameObject* o : objects)
        if (o->scene() && std::find(scenes.begin(), scenes.end(), o->scene()) == scenes.end())
            scenes.push_back(o->scene());
    for (Scene* scene : scenes)
        std::erase_if(A::Objects(scene), [&](const std::unique_ptr<GameObject>& p) {
            return goneObjects.count(p.get()) > 0;
        });
}

}  // namespace

void ProcessDestroys() {
    auto& s = State();
    // An OnDestroy may destroy more, so the queue is taken and emptied until a round adds nothing.
    while (!s.destroyQueue.empty()) {
        auto queue = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& pending : queue) {
            // An entry may have been freed along with a hierarchy handled earlier, so the life
            // state is read before the object pointer is touched.
            if (pending.life->freed) continue;
            if (auto* go = dynamic_cast<GameObject*>(pending.object))
                FreeHierarchy(go);
            else if (auto* c = dynamic_cast<Component*>(pending.object))
                FreeComponent(c);
        }
    }
}

}  // namespace detail

void World::QueueDestroy(Object* object) {
    // A second Destroy of the same object, or of a child after its parent, stops here because the
    // first call has marked it dead.
    if (!object || !object->alive()) return;
    auto& s = State();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        detail::MarkHierarchy(go);
        s.destroyQueue.push_back({go, go->lifeState()});
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (IsTransform(c)) {
            Log::Error("Destroying the transform component is not allowed; destroy the object");
            return;
        }
        A::MarkDestroyed(c);
        s.destroyQueue.push_back({c, c->lifeState()});
    }
}

void Destroy(Object* object) {
    World::QueueDestroy(object);
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) return Destroy(object);
    // Due by scaled time: asked for at time 10 with a delay of 2, it falls due at 12, which takes
    // 4 real seconds at a time scale of 0.5 and does not come while the scale is 0.
    State().delayedDestroys.push_back({Ref<Object>(object), State().time + delaySeconds});
}

// ---- instantiate ----

namespace {
GameObject* CreateRoot(const Template& templ, Transform* parent) {
    return templ.createRoot ? templ.createRoot(templ.name, parent)
                            : GameObject::Create(templ.name, parent);
}
}  // namespace

GameObject* Instantiate(const TemplateRef& templ, Transform* parent, bool active) {
    if (!templ) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    // Holds back Awake and OnEnable until the object is complete. With active false the root is
    // already off when the scope closes, so its components wake only on a later activation.
    World::BuildScope scope;
    GameObject* root = CreateRoot(*templ, parent);
    if (templ->build) templ->build(*root);
    if (!active) root->SetActive(false);
    return root;
}

GameObject* Instantiate(const TemplateRef& templ, Vector3 position, Quaternion rotation,
                        Transform* parent, bool active) {
    if (!templ) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    World::BuildScope scope;
    GameObject* root = CreateRoot(*templ, parent);
    if (templ->build) templ->build(*root);
    // The position and rotation are in world space even under a parent, and are set inside the
    // scope so that Awake sees them.
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    if (!active) root->SetActive(false);
    return root;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    // Moves the whole hierarchy, even when given a child, because only a root can sit directly in
    // a scene.
    SceneManager::MoveToPersistentScene(object->transform()->root()->gameObject());
}

std::vector<GameObject*> AllGameObjects() {
    auto loaded = [](const Scene* scene) { return scene && scene->isLoaded(); };
    // Sized once for every object the scenes hold.
    size_t count = 0;
    for (auto& scene : State().scenes)
        if (loaded(scene.get())) count += A::Objects(scene.get()).size();
    if (loaded(State().persistent.get())) count += A::Objects(State().persistent.get()).size();
    std::vector<GameObject*> out;
    out.reserve(count);
    auto add = [&](Scene* scene) {
        if (!loaded(scene)) return;
        // Roots marked destroyed are left out with everything below them; inactive objects are
        // included.
        for (GameObject* root : A::Roots(scene))
            if (root->alive()) CollectHierarchy(root, out);
    };
    for (auto& scene : State().scenes)
        add(scene.get());
    add(State().persistent.get());
    return out;
}

size_t ComponentCount() {
    // Transforms are not counted, as they are never registered; a destroyed component counts until
    // it is freed.
    return State().components.size();
}

// ---- frame loop ----

void World::SetVirtualFrameTime(float seconds) {
    State().virtualFrameTime = seconds;
}
float World::virtualFrameTime() {
    return State().virtualFrameTime;
}
bool World::usesWallClock() {
    return State().wallClock;
}

void World::UseWallClock(bool wallClock) {
    State().wallClock = wallClock;
    // Restarts the measurement, so the next frame does not include the time before the switch.
    State().lastWallTime = std::chrono::steady_clock::now();
}

void World::Step() {
    auto& s = State();
    if (!s.wallClock) return Step(s.virtualFrameTime);
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - s.lastWallTime).count();
    s.lastWallTime = now;
    Step(dt);
}

void World::Step(float unscaledDelta) {
    auto& s = State();
    if (s.shutDown) return;
    s.unscaledFrameDuration = std::max(unscaledDelta, 0.0f);
    // Limits how far one slow frame advances the world: with a maximum of 1/3, a one-second stall
    // moves unscaled time by 1/3 second.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, s.maximumDeltaTime);
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;

    RunPhase(Phase::Input);
    // Start comes before the fixed steps and Update, so a component's first FixedUpdate or Update
    // finds it started.
    StartPending();

    s.accumulator += s.deltaTime;
    // Spends scaled time in whole fixed steps and keeps the rest. At 1/60 second per frame and a
    // step of 0.02, the first frame runs none and the next five run one each, using up 0.1 second.
    // The small tolerance lets that last step run even if rounding leaves the sum a hair short.
    while (s.fixedDeltaTime > 0 && s.accumulator + 1e-7 >= s.fixedDeltaTime) {
        s.accumulator -= s.fixedDeltaTime;
        s.fixedTime += s.fixedDeltaTime;
        // While set, Time::deltaTime and Time::time give the fixed step and fixed time, for the
        // hooks and the phase handlers alike.
        s.inFixedStep = true;
        ForEachStarted(FrameHook::FixedUpdate, "FixedUpdate",
                       [](Component* c) { c->FixedUpdate(); });
        RunPhase(Phase::FixedStep);
        s.inFixedStep = false;
    }

    ForEachStarted(FrameHook::Update, "Update", [](Component* c) { c->Update(); });
    // Tasks and tweens run between Update and LateUpdate, so LateUpdate sees their results, and
    // the camera and render phases see what LateUpdate did.
    RunPhase(Phase::Tasks);
    RunPhase(Phase::Tweens);
    ForEachStarted(FrameHook::LateUpdate, "LateUpdate", [](Component* c) { c->LateUpdate(); });
    RunPhase(Phase::CameraBrain);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);

    {
        Scratch<detail::DelayedDestroy> delayed(s.delayedScratch);
        // Takes the whole list and puts back what is not yet due; entries whose object is gone are
        // dropped. The block ends before ProcessDestroys, whose hooks may add new delayed entries.
        delayed.list().swap(s.delayedDestroys);
        for (auto& d : delayed.list()) {
            if (!d.object) continue;
            if (d.dueTime <= s.time)
                Destroy(d.object.get());
            else
                s.delayedDestroys.push_back(d);
        }
    }
    detail::ProcessDestroys();
    detail::StepSceneOperations();
    // Frees what was queued during the scene operations in this same frame.
    detail::ProcessDestroys();
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames && !State().shutDown; ++i)
        Step();
}

bool World::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each step and once after the last: with maxFrames 2 there are
    // at most 2 steps and 3 tests.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        if (State().shutDown) return false;
        Step();
    }
    return condition();
}

int World::AddPhaseHandler(Phase phase, std::function<void()> handler) {
    // Ids are unique across all phases, which is why RemovePhaseHandler needs no phase. Handlers
    // of one phase run in the order they were added.
    int id = State().nextPhaseId++;
    State().phases[static_cast<int>(phase)].push_back({id, std::move(handler)});
    return id;
}

void World::RemovePhaseHandler(int id) {
    for (auto& list : State().phases)
        std::erase_if(list, [&](const detail::PhaseHandler& h) { return h.id == id; });
}

void World::SetPaused(bool paused) {
    // Works on a copy, since the hooks may attach components and so change the list.
    for (Component* c : Snapshot())
        if (Receives(c)) Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    Application::SetFocused(!paused);
    Application::pauseChanged().Invoke(paused);
}

namespace {

void DestroyEverything() {
    auto& s = State();
    // Pending scene loads and unloads are dropped first, so none of them outlives the scenes.
    s.loads.clear();
    s.unloads.clear();
    std::vector<Scene*> scenes;
    for (auto& scene : s.scenes)
        scenes.push_back(scene.get());
    if (s.persistent) scenes.push_back(s.persistent.get());
    // Every root is marked before the first hook runs, so an OnDestroy finds the objects of all
    // scenes already dead.
    for (Scene* scene : scenes)
        for (GameObject* root : scene->GetRootGameObjects())
            World::QueueDestroy(root);
    detail::ProcessDestroys();
    // The scenes go only after the hooks have run, and take with them objects that hooks created
    // meanwhile; the lists cleared below may still point at those.
    s.scenes.clear();
    s.persistent.reset();
    s.activeScene = nullptr;
    s.components.clear();
    s.unstarted.clear();
    for (auto& list : s.hooked)
        list.clear();
    s.pendingBuild.clear();
    s.delayedDestroys.clear();
}

}  // namespace

void World::Shutdown() {
    auto& s = State();
    if (s.shutDown) return;
    // Set before the hooks, so OnApplicationQuit and OnDestroy can tell that the application is
    // ending.
    Application::SetQuitting(true);
    for (Component* c : Snapshot())
        if (Receives(c)) Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    Application::quitting().Invoke();
    DestroyEverything();
    // From here Step does nothing until Reset clears the flag.
    s.shutDown = true;
    Application::SetPlaying(false);
}

void World::Reset() {
    auto& s = State();
    // Runs the OnDisable and OnDestroy hooks but, unlike Shutdown, neither OnApplicationQuit nor
    // the quitting event.
    DestroyEverything();
    WorldContext::Clear();
    s.buildList.clear();
    s.time = s.unscaledTime = s.fixedTime = s.accumulator = 0;
    s.deltaTime = s.unscaledDeltaTime = s.unscaledFrameDuration = 0;
    s.timeScale = 1;
    s.fixedDeltaTime = 0.02f;
    s.maximumDeltaTime = 1.0f / 3.0f;
    s.virtualFrameTime = 1.0f / 60.0f;
    s.frameCount = 0;
    s.wallClock = false;
    s.asyncLoadFrames = 3;
    s.shutDown = false;
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.activeSceneChanged.Clear();
    Application::SetQuitting(false);
    Application::SetPlaying(true);
    Application::ClearQuitRequest();
}

// ---- time ----

float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    // Inside a fixed step this is the fixed clock, which trails the scaled time by what is left in
    // the accumulator. Near 100000 seconds neighbouring floats are about 0.008 apart; timeAsDouble
    // avoids that rounding.
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::unscaledFrameDuration() {
    return State().unscaledFrameDuration;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::timeAsDouble() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The lower bound keeps the step above 0, so each turn of the loop in Step uses up some time
    // and the loop ends.
    State().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    State().timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = seconds;
}

}  // namespace engine
