/*
 * Registers small scenes and takes them through loading, activation and unloading, both at once
 * and over several frames. A registered builder runs when its scene is built, and its recorder
 * writes to the fixture's log, so the log shows whether and when objects came to life or were torn
 * down. Async operations advance as the world steps, so tests that wait for one set a frame limit.
 * New objects go to the active scene, and the persistent scene stands apart from the counted list.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using engine::World;
using ptest::CallLog;
using ptest::Recorder;

class SceneTest : public testsupport::WorldTest {
  protected:
    // A scene of one root object of the same name as the scene, with a recorder.
    void RegisterScene(const std::string& path) {
        // The builder runs later, when the scene is loaded, so it takes path by value. It also
        // keeps this, so it must not run once the fixture is gone. It can ignore its argument,
        // since the object it creates lands in the scene being built.
        SceneManager::Register(path, [this, path](Scene&) {
            std::string name = SceneManager::NameFromPath(path);
            GameObject::Create(name)->AddComponent<Recorder>(log, name);
        });
    }
    CallLog log;
};

// Never ends by itself, so a count that stands still shows that something stopped it. The caller's
// variable has to outlive the task.
tasks::Task<> Forever(int& steps) {
    while (true) {
        co_await tasks::NextFrame();
        ++steps;
    }
}

// Catches the cancellation to show that it reaches the waiting task as an exception, where the
// task can react to it, and isn't just a silent stop.
tasks::Task<> ForeverUntilCancelled(tasks::CancellationToken token, bool& canceled) {
    try {
        while (true)
            co_await tasks::NextFrame(token);
    } catch (const tasks::OperationCanceled&) {
        canceled = true;
    }
}

TEST(SceneNameTest, NameIsBetweenTheLastSlashAndTheLastDot) {
    // A dot counts only after the last slash: "a/b.c/Level" gives "Level". Of two dots the last
    // one cuts, so "x/Level.v2.scene" gives "Level.v2". A path that ends in a slash has an empty
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"content/scenes/Game.scene", "Game"},
        {"Menu.level", "Menu"},
        {"Level", "Level"},
        {"a/b.c/Level", "Level"},
        {"x/Level.v2.scene", "Level.v2"},
        {"dir/", ""},
        {"", ""},
    };
    for (auto [path, name] : cases)
        EXPECT_EQ(SceneManager::NameFromPath(path), name) << path;
}

TEST_F(SceneTest, BuildListLookups) {
    RegisterScene("content/scenes/Menu.scene");
    RegisterScene("content/scenes/Game.scene");
    EXPECT_EQ(SceneManager::buildListCount(), 2);
    // A scene is found by its bare name or its full path. The index follows the order of
    // registration, and -1 stands for an unknown scene.
    EXPECT_EQ(SceneManager::BuildIndexOf("Game"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("content/scenes/Menu.scene"), 0);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nope"), -1);
    EXPECT_EQ(SceneManager::buildListPath(1), "content/scenes/Game.scene");

    engine::LogCapture capture;
    EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    // The plain and the async load each report the failure once, and neither may leave a scene in
    // the list.
    EXPECT_EQ(capture.Count("Scene 'Nope' couldn't be loaded because it has not been added to the "
                            "build list"),
              2);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(SceneTest, AsyncLoadCompletesOverFrames) {
    RegisterScene("content/scenes/Level.scene");
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    SceneManager::sceneLoaded().Subscribe(
        [&](Scene* s, LoadSceneMode mode) { loaded.emplace_back(s->name(), mode); });

    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    op->completed().Subscribe([&](engine::AsyncOperation*) { ++completions; });

    // Listed at once, not loaded, nothing built.
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    Scene* scene = SceneManager::GetSceneAt(0);
    EXPECT_EQ(scene->name(), "Level");
    EXPECT_EQ(scene->path(), "content/scenes/Level.scene");
    EXPECT_EQ(scene->buildIndex(), 0);
    EXPECT_FALSE(scene->isLoaded());
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), scene);
    EXPECT_FLOAT_EQ(op->progress(), 0);
    EXPECT_FALSE(op->isDone());

    float last = 0;
    int frames = 0;
    // The frame limit keeps a load that never finishes from hanging the test.
    while (!op->isDone() && frames < 100) {
        // Checked before each step of a running load. Nothing may be built or announced while the
        // operation is still open, so the objects appear in the same step that completes it.
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(loaded.empty());
        World::Step();
        ++frames;
        EXPECT_GE(op->progress(), last);
        EXPECT_LE(op->progress(), 1.0f);
        // Progress may reach 1 only together with isDone, so a caller can rely on either.
        if (!op->isDone()) {
            EXPECT_LT(op->progress(), 1.0f);
        }
        last = op->progress();
    }
    EXPECT_GT(frames, 1);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(scene->isLoaded());
    // No mode was passed to the load, so Additive is the default.
    EXPECT_EQ(
        loaded,
        (std::vector<std::pair<std::string, LoadSceneMode>>{{"Level", LoadSceneMode::Additive}}));
    EXPECT_EQ(completions, 1);
    // There is no Update entry: the objects come to life too late in the last step to take part in
    // its Update.
    EXPECT_EQ(log, (CallLog{"Level.Awake", "Level.OnEnable"}));
    ASSERT_NE(GameObject::Find("Level"), nullptr);
    EXPECT_EQ(GameObject::Find("Level")->scene(), scene);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
}

TEST_F(SceneTest, AsyncUnloadDestroysTheScenesObjectsRoutinesAndTasks) {
    RegisterScene("Level");
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    auto* owner = GameObject::Find("Level")->GetComponent<Recorder>();
    int routineSteps = 0, boundSteps = 0;
    bool canceled = false;
    // Three kinds of work hang on the same component: a routine, a bound task and a task that
    // watches the destroy token. Destroying the component through its scene has to stop all three.
    tasks::Routine routine = tasks::StartRoutine(*owner, Forever(routineSteps));
    tasks::Task<> bound = tasks::BindTo(*owner, Forever(boundSteps));
    // Forget lets go of the task, so the flag is what tells how it ended.
    ForeverUntilCancelled(tasks::DestroyToken(*owner), canceled).Forget();
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Subscribe([&](Scene* s) { unloaded.push_back(s->name()); });
    World::Step();

    // The raw pointer must not be used once the unload is through, but the handle can still be
    // asked.
    Ref<Scene> sceneRef(scene);
    auto op = SceneManager::UnloadSceneAsync(scene);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(scene), nullptr);  // already unloading
    // The request alone doesn't unload anything. The scene stays loaded until frames run.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_TRUE(World::RunUntil([&] { return op->isDone(); }, 100));

    EXPECT_EQ(log.back(), "Level.OnDestroy");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Level"}));
    EXPECT_FALSE(sceneRef);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(bound.IsCanceled());
    World::Step();  // a cancelled token is seen at the task's next check of its wait
    EXPECT_TRUE(canceled);
    // Both loops have been stopped, so their counts must stand still for three more frames. The
    // sum is enough to check, as neither count can go down.
    int steps = routineSteps + boundSteps;
    World::RunFrames(3);
    EXPECT_EQ(routineSteps + boundSteps, steps);
}

TEST_F(SceneTest, ObjectsCreatedByDestroyHooksGoWithTheUnloadedScene) {
    SceneManager::Register("A", [this](Scene&) {
        auto* r = GameObject::Create("a")->AddComponent<Recorder>(log, "a");
        // Creates an object while the scene is being torn down. The new object must be taken down
        // with that scene, with its full set of hooks, and not survive it.
        r->on["OnDestroy"] = [this] {
            GameObject::Create("spawned")->AddComponent<Recorder>(log, "spawned");
        };
    });
    Scene* a = SceneManager::LoadScene("A");
    ASSERT_EQ(SceneManager::GetActiveScene(), a);
    SceneManager::UnloadSceneAsync(a);
    World::RunFrames(3);
    EXPECT_EQ(ptest::Only(log, "spawned."), (CallLog{"spawned.Awake", "spawned.OnEnable",
                                                     "spawned.OnDisable", "spawned.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("spawned"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(SceneTest, ActiveSceneReceivesNewObjects) {
    RegisterScene("A");
    RegisterScene("B");
    std::vector<std::pair<std::string, std::string>> changes;
    SceneManager::activeSceneChanged().Subscribe([&](Scene* from, Scene* to) {
        // A side without a scene is written as "-", so the pointers are tested before their names
        // are read.
        changes.emplace_back(from ? from->name() : "-", to ? to->name() : "-");
    });
    Scene* a = SceneManager::LoadScene("A");
    Scene* b = SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::GetActiveScene(), a);  // the first loaded scene
    EXPECT_EQ(GameObject::Create("x")->scene(), a);

    EXPECT_TRUE(SceneManager::SetActiveScene(b));
    EXPECT_EQ(GameObject::Create("y")->scene(), b);
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    // The persistent scene can be neither made active nor unloaded.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::persistentScene()));
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::persistentScene()), nullptr);

    // b is the active scene, so its unload has to hand that role to the scene that remains.
    SceneManager::UnloadSceneAsync(b);
    World::Step();
    EXPECT_EQ(SceneManager::GetActiveScene(), a);
    // The subscription was in place before the first load, yet there is no pair with "-": A became
    // active without raising the event.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"A", "B"}, {"B", "A"}}));
}

TEST_F(SceneTest, SceneStillLoadingCannotBeActive) {
    RegisterScene("A");
    auto op = SceneManager::LoadSceneAsync("A");
    Scene* a = SceneManager::GetSceneByName("A");
    // The scene is already listed and can be found by name, but until it is loaded it can't become
    // the one that receives new objects.
    EXPECT_FALSE(SceneManager::SetActiveScene(a));
    World::RunUntil([&] { return op->isDone(); }, 100);
    EXPECT_TRUE(SceneManager::SetActiveScene(a));
}

TEST_F(SceneTest, PersistentSceneSurvivesUnloads) {
    RegisterScene("A");
    RegisterScene("B");
    SceneManager::LoadScene("A");
    // Created in A, the active scene, so without the move below it would be destroyed together
    // with A.
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child", keeper->transform());
    child->AddComponent<Recorder>(log, "child");
    engine::DontDestroyOnLoad(child);  // moves the whole hierarchy
    EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
    EXPECT_EQ(child->scene(), SceneManager::persistentScene());
    // The persistent scene isn't counted: the one scene here is A.
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    SceneManager::LoadScene("B", LoadSceneMode::Single);
    World::RunFrames(2);
    EXPECT_TRUE(keeper->alive());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "B");
    // Find reaches objects in the persistent scene as well.
    EXPECT_EQ(GameObject::Find("child"), child);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(ptest::OfHook(log, "OnDestroy"), (CallLog{"A.OnDestroy"}));
}

TEST_F(SceneTest, SingleLoadUnloadsTheOthersAtTheEndOfTheFrame) {
    RegisterScene("A");
    RegisterScene("B");
    RegisterScene("C");
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    // Subscribed after A and B were loaded, so C is the one entry expected at the end.
    SceneManager::sceneLoaded().Subscribe(
        [&](Scene* s, LoadSceneMode mode) { loaded.emplace_back(s->name(), mode); });
    Scene* c = SceneManager::LoadScene("C", LoadSceneMode::Single);
    EXPECT_EQ(SceneManager::GetActiveScene(), c);
    // C is active at once, but A and B stay listed beside it until the step removes them: three
    // scenes, then one.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    World::Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0), c);
    EXPECT_EQ(loaded,
              (std::vector<std::pair<std::string, LoadSceneMode>>{{"C", LoadSceneMode::Single}}));
}

TEST_F(SceneTest, AsyncSingleLoadReplacesTheOthers) {
    RegisterScene("A");
    RegisterScene("B");
    SceneManager::LoadScene("A");
    auto op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Single);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    World::RunUntil([&] { return op->isDone(); }, 100);
    // The old scene goes at the end of a frame, so one more step makes sure that it is gone once
    // the load is done.
    World::Step();
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(ptest::OfHook(log, "OnDestroy"), (CallLog{"A.OnDestroy"}));
}

TEST_F(SceneTest, UnloadingAStillLoadingSceneDropsTheLoad) {
    RegisterScene("A");
    auto load = SceneManager::LoadSceneAsync("A");
    // No step has run yet, so the builder hasn't either. Both operations must still end as done,
    // or code waiting for the load would wait forever.
    auto unload = SceneManager::UnloadSceneAsync("A");
    ASSERT_NE(unload, nullptr);
    World::RunFrames(5);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_TRUE(log.empty());  // never built
}

}  // namespace
