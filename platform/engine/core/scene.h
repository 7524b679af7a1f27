#pragma once
// Scenes: the build list, synchronous and asynchronous additive loads and unloads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

// An editor reference to a scene: its project path ("content/scenes/Game.scene").
struct SceneReference {
    std::string path;
    const std::string& ScenePath() const { return path; }
    bool empty() const { return path.empty(); }
};

class Scene : public Object {
  public:
    const std::string& path() const { return path_; }
    // -1 for scenes outside the build list (the persistent scene).
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return alive(); }
    int handle() const { return GetInstanceID(); }

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

  private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend struct EngineAccess;

    static void MoveObjects(const std::vector<GameObject*>& objects, Scene* from, Scene* to);

    std::string path_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene
    std::vector<GameObject*> roots_;                    // in sibling order
};

// Progress of an asynchronous load or unload, driven by the frame loop.
class AsyncOperation {
    friend struct EngineAccess;

  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Raised once, when the operation is done.
    Event<AsyncOperation*>& completed() { return completed_; }

  private:
    friend class World;
    float progress_ = 0;
    bool done_ = false;
    Event<AsyncOperation*> completed_;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    // Adds a scene to the build list under its project path ("content/scenes/Game.scene").
    static void Register(const std::string& path, Builder builder);
    static int buildListCount();
    static std::string buildListPath(int index);
    // The text between the last "/" and the last "." of a path.
    static std::string NameFromPath(const std::string& path);
    // The build-list index of a scene by path or name, -1 when none.
    static int BuildIndexOf(const std::string& nameOrPath);

    // Builds the scene now. Nothing (logged) when it is not in the build list.
    static Scene* LoadScene(const std::string& nameOrPath,
                            LoadSceneMode mode = LoadSceneMode::Additive);
    // The scene appears in the scene list at once, not loaded; it loads over a few frames.
    static AsyncOperationPtr LoadSceneAsync(const std::string& nameOrPath,
                                            LoadSceneMode mode = LoadSceneMode::Additive);
    static AsyncOperationPtr UnloadSceneAsync(Scene* scene);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& nameOrPath);

    // Every scene in the list, loaded or still loading, in load order.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByPath(const std::string& path);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // The scene of objects kept across scene loads (created on first use; not in the list).
    static Scene* persistentScene();
    static void MoveToPersistentScene(GameObject* object);

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
    static Event<Scene*, Scene*>& activeSceneChanged();

    // Frames an asynchronous load takes before the scene is built.
    static void SetAsyncLoadFrames(int frames);
};

}  // namespace engine
