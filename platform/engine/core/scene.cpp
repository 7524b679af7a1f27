/*
 * Builds scenes with the functions registered for their paths, keeps them in a list in the shared
 * State(), and takes them down again. LoadScene builds at once; LoadSceneAsync and
 * UnloadSceneAsync only queue work, which StepSceneOperations counts down and finishes, unloads
 * before loads. The list owns its scenes and each scene owns its objects through objects_, while
 * roots_ holds plain pointers that must be kept in step separately.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace engine {

using A = EngineAccess;
using detail::State;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Destroyed roots can still be in roots_, so this list may be shorter than rootCount().
    for (GameObject* o : roots_)
        if (o->alive()) out.push_back(o);
    return out;
}

// Hands over ownership only: the caller updates roots_ in both scenes. The two scenes must differ,
// because the push_back would otherwise invalidate the iterator that is erased next. Objects that
// from does not own are skipped.
void Scene::MoveObjects(const std::vector<GameObject*>& objects, Scene* from, Scene* to) {
    for (GameObject* o : objects) {
        auto& list = from->objects_;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        if (it == list.end()) continue;
        to->objects_.push_back(std::move(*it));
        list.erase(it);
        o->scene_ = to;
    }
}

namespace detail {

Scene* CreateScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->SetName(std::move(name));
    A::SetPath(scene.get(), std::move(path), buildIndex);
    Scene* raw = scene.get();
    // The scene is listed before it is built, so lookups can find it while isLoaded() is still
    // false.
    State().scenes.push_back(std::move(scene));
    return raw;
}

// Needs a scene with a valid build index; at() throws for -1.
void BuildScene(Scene* scene) {
    auto& s = State();
    const auto& builder = s.buildList.at(static_cast<size_t>(scene->buildIndex())).builder;
    // Saved and restored so that a builder may itself load another scene.
    Scene* previous = s.buildingScene;
    {
        World::BuildScope scope;
        s.buildingScene = scene;
        try {
            if (builder) builder(*scene);
        } catch (const std::exception& e) {
            // A failed build still leaves the scene loaded, with whatever the builder made before
            // it threw.
            Log::Error(fmt::format("Building scene {} failed: {}", scene->name(), e.what()));
        }
        s.buildingScene = previous;
        A::Loaded(scene) = true;
    }
    // Fills an empty active slot without raising activeSceneChanged.
    if (!s.activeScene || !s.activeScene->alive()) s.activeScene = scene;
}

void FinishUnload(Scene* scene) {
    auto& s = State();
    // Destroy hooks may create objects in the scene (it is still active); they go with it.
    while (!scene->GetRootGameObjects().empty()) {
        // Walks a copy of the root list, so changes to roots_ cannot disturb the loop. The outer
        // loop repeats until no living root is left.
        for (GameObject* root : scene->GetRootGameObjects())
            World::QueueDestroy(root);
        ProcessDestroys();
    }
    A::Loaded(scene) = false;
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(),
                           [&](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
    if (it == s.scenes.end()) return;
    // Holds the scene until this function returns, so the handlers below still get a valid pointer
    // although it has left the list.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    if (s.activeScene == scene) {
        s.activeScene = nullptr;
        // The first loaded scene in list order takes over, or none if nothing is loaded.
        for (auto& other : s.scenes)
            if (other->isLoaded()) {
                s.activeScene = other.get();
                break;
            }
        s.activeSceneChanged.Invoke(scene, s.activeScene);
    }
    s.sceneUnloaded.Invoke(scene);
    // Marked last, so handles to the scene still resolve inside the events above.
    A::MarkDestroyed(scene);
}

void StepSceneOperations() {
    auto& s = State();
    // The queue is taken out first, so unloads requested by handlers wait for the next step
    // instead of changing the vector being walked. Unfinished entries are put back.
    auto unloads = std::move(s.unloads);
    s.unloads.clear();
    for (auto& u : unloads) {
        if (--u.framesLeft > 0) {
            A::SetProgress(u.operation.get(), 0.5f);
            s.unloads.push_back(u);
            continue;
        }
        // The handle is null if the scene is already gone; the operation then still completes, so
        // nobody waits forever.
        if (Scene* scene = u.scene.get()) FinishUnload(scene);
        A::Complete(u.operation.get());
    }

    // Taken after the unloads ran, so a load queued by an unload handler already counts down in
    // this step.
    auto loads = std::move(s.loads);
    s.loads.clear();
    for (auto& l : loads) {
        Scene* scene = l.scene.get();
        if (!scene) {
            A::Complete(l.operation.get());
            continue;
        }
        if (--l.framesLeft > 0) {
            // With asyncLoadFrames at 3, the steps report 0.3 and 0.6, and the third builds the
            // scene.
            float p = 0.9f * (1.0f - static_cast<float>(l.framesLeft) /
                                         static_cast<float>(s.asyncLoadFrames));
            A::SetProgress(l.operation.get(), std::min(0.9f, p));
            s.loads.push_back(l);
            continue;
        }
        if (l.mode == LoadSceneMode::Single) {
            for (auto& other : s.scenes)
                if (other.get() != scene) SceneManager::UnloadSceneAsync(other.get());
        }
        BuildScene(scene);
        if (l.mode == LoadSceneMode::Single) SceneManager::SetActiveScene(scene);
        s.sceneLoaded.Invoke(scene, l.mode);
        A::Complete(l.operation.get());
    }
}

}  // namespace detail

void SceneManager::Register(const std::string& path, Builder builder) {
    auto& list = State().buildList;
    for (auto& e : list)
        if (e.path == path) {
            // Replaces the builder in place, so the build indices held by existing scenes stay
            // valid.
            e.builder = std::move(builder);
            return;
        }
    list.push_back({path, std::move(builder)});
}

int SceneManager::buildListCount() {
    return static_cast<int>(State().buildList.size());
}

std::string SceneManager::buildListPath(int index) {
    auto& list = State().buildList;
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<size_t>(index)].path
               : std::string();
}

std::string SceneManager::NameFromPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.find_last_of('.');
    // Ignores a dot in a folder name: in "a.b/Game" the dot at 1 lies before the start at 4, so
    // the name runs to the end. "content/scenes/Game.scene" gives "Game".
    if (dot == std::string::npos || dot < start) dot = path.size();
    return path.substr(start, dot - start);
}

int SceneManager::BuildIndexOf(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return -1;
    auto& list = State().buildList;
    // Exact paths are tried over the whole list before names, so a path match wins. Among equal
    // names the lowest index wins.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].path == nameOrPath) return static_cast<int>(i);
    for (size_t i = 0; i < list.size(); ++i)
        if (NameFromPath(list[i].path) == nameOrPath) return static_cast<int>(i);
    return -1;
}

namespace {

int ResolveOrLog(const std::string& nameOrPath) {
    int index = SceneManager::BuildIndexOf(nameOrPath);
    if (index < 0)
        Log::Error("Scene '" + nameOrPath +
                   "' couldn't be loaded because it has not been added to the build list");
    return index;
}

}  // namespace

Scene* SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
    int index = ResolveOrLog(nameOrPath);
    if (index < 0) return nullptr;
    std::string path = buildListPath(index);
    if (mode == LoadSceneMode::Single)
        for (auto& other : State().scenes)
            UnloadSceneAsync(other.get());
    Scene* scene = detail::CreateScene(NameFromPath(path), path, index);
    detail::BuildScene(scene);
    if (mode == LoadSceneMode::Single) SetActiveScene(scene);
    State().sceneLoaded.Invoke(scene, mode);
    return scene;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
    int index = ResolveOrLog(nameOrPath);
    if (index < 0) return nullptr;
    std::string path = buildListPath(index);
    Scene* scene = detail::CreateScene(NameFromPath(path), path, index);
    auto op = std::make_shared<AsyncOperation>();
    // The mode is stored and acted on only when the scene is built. Callers must check for null,
    // which an unknown name returns.
    State().loads.push_back({op, Ref<Scene>(scene), State().asyncLoadFrames, mode});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->alive() || A::Unloading(scene)) return nullptr;
    auto& scenes = State().scenes;
    bool listed = std::any_of(scenes.begin(), scenes.end(),
                              [&](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
    // The persistent scene is not in the list, so it can't be unloaded here.
    if (!listed) return nullptr;
    // Blocks a second request for the same scene, which gets null.
    A::Unloading(scene) = true;
    auto op = std::make_shared<AsyncOperation>();
    if (!scene->isLoaded()) {
        // Still loading: drop the load; the scene leaves the list at the end of the frame.
        for (auto& l : State().loads)
            if (l.scene.get() == scene) A::Complete(l.operation.get());
        std::erase_if(State().loads,
                      [&](const detail::SceneLoad& l) { return l.scene.get() == scene; });
    }
    // One frame left means the next StepSceneOperations finishes it.
    State().unloads.push_back({op, Ref<Scene>(scene), 1});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
    Scene* scene = GetSceneByPath(nameOrPath);
    if (!scene) scene = GetSceneByName(nameOrPath);
    return UnloadSceneAsync(scene);
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = State().scenes;
    return index >= 0 && index < static_cast<int>(scenes.size())
               ? scenes[static_cast<size_t>(index)].get()
               : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : State().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    for (auto& scene : State().scenes)
        if (scene->path() == path) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() {
    Scene* active = State().activeScene;
    return active && active->alive() ? active : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->alive() || !scene->isLoaded() || scene == State().persistent.get())
        return false;
    Scene* previous = GetActiveScene();
    State().activeScene = scene;
    // Choosing the scene that is already active succeeds without an event.
    if (previous != scene) State().activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::persistentScene() {
    auto& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->SetName("DontDestroyOnLoad");
        // Set by hand because this scene never goes through BuildScene.
        A::Loaded(s.persistent.get()) = true;
    }
    return s.persistent.get();
}

void SceneManager::MoveToPersistentScene(GameObject* object) {
    Scene* target = persistentScene();
    Scene* from = object->scene();
    // Only root objects move; a child is left where it is, with its parent.
    if (from == target || object->transform()->parent()) return;
    std::vector<GameObject*> objects{object};
    // Gathers the whole subtree level by level. It uses an index because push_back may reallocate
    // the vector.
    for (size_t i = 0; i < objects.size(); ++i)
        for (Transform* child : objects[i]->transform()->children())
            objects.push_back(child->gameObject());
    std::erase(A::Roots(from), object);
    Scene::MoveObjects(objects, from, target);
    A::Roots(target).push_back(object);
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return State().sceneLoaded;
}
Event<Scene*>& SceneManager::sceneUnloaded() {
    return State().sceneUnloaded;
}
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return State().activeSceneChanged;
}
void SceneManager::SetAsyncLoadFrames(int frames) {
    // At least 1, which builds on the first step. Loads already queued keep their own count.
    State().asyncLoadFrames = std::max(1, frames);
}

}  // namespace engine
