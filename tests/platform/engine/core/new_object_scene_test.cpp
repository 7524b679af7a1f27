/*
 * Has small components, tasks and listeners create objects at different moments, then compares
 * each object's scene with the expected one. The fixture loads scenes A and B and keeps A active,
 * while the code being tested mostly runs for owners in B, so a fallback to the active scene shows
 * up as a wrong result. Spawners append to a list owned by the fixture, which the tests read after
 * stepping the world or sending pointer events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "support/world_fixture.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

// Where an object made without a parent lands: the scene being built, else the scene of the
// component whose code runs (hooks, routines, pointer handlers, button listeners), else the active
// scene.
namespace {

using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using engine::World;

// Makes a root object named after the hook, in each hook.
struct Spawner : engine::Component {
    explicit Spawner(std::vector<GameObject*>& made) : made(made) {}
    void Spawn(const char* hook) { made.push_back(GameObject::Create(hook)); }
    void Awake() override { Spawn("Awake"); }
    void OnEnable() override { Spawn("OnEnable"); }
    void Start() override { Spawn("Start"); }
    void Update() override {
        // The per-frame hooks spawn on their first call only, so the list gets one entry for each
        // of them however many frames run.
        if (!updated) Spawn("Update");
        updated = true;
    }
    void LateUpdate() override {
        if (!lateUpdated) Spawn("LateUpdate");
        lateUpdated = true;
    }
    void FixedUpdate() override {
        if (!fixedUpdated) Spawn("FixedUpdate");
        fixedUpdated = true;
    }
    void OnDisable() override { Spawn("OnDisable"); }
    // Held by reference: OnDisable still appends to the list, so it must outlive the component.
    std::vector<GameObject*>& made;
    bool updated = false, lateUpdated = false, fixedUpdated = false;
};

// Runs the action in its first Update.
struct OnFirstUpdate : engine::Component {
    explicit OnFirstUpdate(std::function<void(OnFirstUpdate&)> action)
        : action(std::move(action)) {}
    void Update() override {
        // The action is moved into a local before it runs, so later updates find nothing to call.
        // A moved-from std::function has an unspecified value, hence the explicit reset
        // afterwards.
        if (auto a = std::move(action)) a(*this);
        action = nullptr;
    }
    std::function<void(OnFirstUpdate&)> action;
};

// Makes a root object when clicked.
struct ClickSpawner : engine::Component, engine::IPointerClickHandler {
    explicit ClickSpawner(std::vector<GameObject*>& made) : made(made) {}
    void OnPointerClick(engine::PointerEventData&) override {
        made.push_back(GameObject::Create("click handler"));
    }
    std::vector<GameObject*>& made;
};

class NewObjectSceneTest : public testsupport::WorldTest {
  protected:
    // Loading B must leave A active. InB and the expectations of the tests depend on that, so it
    // is asserted here.
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::Register("A", [](Scene&) { GameObject::Create("a"); });
        SceneManager::Register("B", [](Scene&) { GameObject::Create("b"); });
        a = SceneManager::LoadScene("A");
        b = SceneManager::LoadScene("B");
        ASSERT_EQ(SceneManager::GetActiveScene(), a);
    }
    // A root object of scene B, made while B is active.
    GameObject* InB(const std::string& name) {
        // A is active again before the function returns, so components that the caller adds to the
        // object get their hooks while A, not B, is the active scene.
        SceneManager::SetActiveScene(b);
        GameObject* object = GameObject::Create(name);
        SceneManager::SetActiveScene(a);
        return object;
    }
    Scene* a = nullptr;
    Scene* b = nullptr;
    // What the spawners made; it outlives the world's teardown, where they are disabled.
    std::vector<GameObject*> made;
};

TEST_F(NewObjectSceneTest, TopLevelCodeMakesObjectsInTheActiveScene) {
    EXPECT_EQ(GameObject::Create("top")->scene(), a);
    SceneManager::SetActiveScene(b);
    EXPECT_EQ(GameObject::Create("top")->scene(), b);
}

TEST_F(NewObjectSceneTest, HooksMakeObjectsInTheirComponentsScene) {
    GameObject* holder = InB("holder");
    holder->AddComponent<Spawner>(made);
    // Two frames are needed for FixedUpdate to run at all, which is also why it comes after
    // LateUpdate in the expected order.
    World::RunFrames(2);
    // OnDisable is triggered here from top-level code with A active, and its object must still
    // land in B.
    holder->SetActive(false);

    std::vector<std::string> hooks;
    for (GameObject* o : made) {
        hooks.push_back(o->name());
        EXPECT_EQ(o->scene(), b) << o->name();
    }
    // The first frame is shorter than a fixed step.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                               "FixedUpdate", "OnDisable"}));
    // Once the hooks have returned, their component's scene no longer applies and the active scene
    // counts again.
    EXPECT_EQ(GameObject::Create("after")->scene(), a);
}

TEST_F(NewObjectSceneTest, InstantiateAtTheRootFollowsTheComponent) {
    auto templ = engine::MakeTemplate("Shot", [](GameObject&) {});
    GameObject* shot = nullptr;
    // The lambda captures the local by reference, which holds because the action runs inside the
    // step below.
    InB("gun")->AddComponent<OnFirstUpdate>(
        [&](OnFirstUpdate&) { shot = engine::Instantiate(templ); });
    World::Step();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->scene(), b);
}

TEST_F(NewObjectSceneTest, ObjectsWokenByAnotherScenesHookMakeObjectsInTheirOwnScene) {
    GameObject* other = InB("other");
    // Deactivated before the spawner is added, so that activating it is left to the waker's hook.
    other->SetActive(false);
    other->AddComponent<Spawner>(made);
    // The waker lives in A, so the hooks of the other object run nested inside a hook of A. The
    // innermost component decides: their objects belong in B.
    GameObject::Create("waker")->AddComponent<OnFirstUpdate>(
        [&](OnFirstUpdate&) { other->SetActive(true); });
    World::Step();
    // Without this check an empty list would let the loop pass without testing anything.
    ASSERT_FALSE(made.empty());
    for (GameObject* o : made)
        EXPECT_EQ(o->scene(), b) << o->name();
}

// The object is created after the wait, so its scene depends on what is in force when the task
// resumes, not when it was started. The list is a reference parameter and must outlive the
// suspended task.
tasks::Task<> SpawnLater(std::vector<GameObject*>& made, const char* name) {
    co_await tasks::NextFrame();
    made.push_back(GameObject::Create(name));
}

// Puts the creating code one task deeper, so the owner's scene has to reach a task that the
// routine awaits.
tasks::Task<> SpawnInAwaitedTask(std::vector<GameObject*>& made) {
    co_await SpawnLater(made, "awaited");
}

TEST_F(NewObjectSceneTest, RoutinesAndBoundTasksResumeInTheirOwnersScene) {
    GameObject* holder = InB("holder");
    auto* owner = holder->AddComponent<engine::Component>();
    tasks::StartRoutine(*owner, SpawnLater(made, "routine"));
    tasks::StartRoutine(*owner, SpawnInAwaitedTask(made));
    tasks::BindTo(*owner, SpawnLater(made, "bound")).Forget();
    tasks::BindTo(*holder, SpawnLater(made, "bound to the object")).Forget();
    // This task has no owner, so its object goes to the active scene A, while the other four
    // follow their owner into B.
    SpawnLater(made, "unbound").Forget();
    World::RunFrames(2);

    ASSERT_EQ(made.size(), 5u);
    for (GameObject* o : made)
        EXPECT_EQ(o->scene(), o->name() == std::string("unbound") ? a : b) << o->name();
}

TEST_F(NewObjectSceneTest, ABuildingSceneKeepsItsObjects) {
    SceneManager::Register("C", [](Scene&) { GameObject::Create("c"); });
    Scene* c = nullptr;
    // The builder of C runs inside a hook of a component in B. The scene being built takes
    // precedence, so the object lands in C; with the loader's scene it would be missing from the
    // root objects counted below.
    InB("loader")->AddComponent<OnFirstUpdate>(
        [&](OnFirstUpdate&) { c = SceneManager::LoadScene("C", engine::LoadSceneMode::Additive); });
    World::Step();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(c->GetRootGameObjects()[0]->name(), "c");
}

TEST_F(NewObjectSceneTest, KeptObjectsMoveToThePersistentSceneAndMakeObjectsThere) {
    GameObject* kept = nullptr;
    GameObject* madeByKept = nullptr;
    InB("keeper")->AddComponent<OnFirstUpdate>([&](OnFirstUpdate& self) {
        kept = GameObject::Create("kept");
        engine::DontDestroyOnLoad(kept);
        // Moving the component's own object changes where the rest of this same hook creates: the
        // next object lands in the persistent scene, so the scene is not fixed when the hook
        // starts.
        engine::DontDestroyOnLoad(self.gameObject());
        madeByKept = GameObject::Create("made by kept");
    });
    World::Step();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->scene(), SceneManager::persistentScene());
    EXPECT_EQ(madeByKept->scene(), SceneManager::persistentScene());
}

TEST_F(NewObjectSceneTest, ObjectsOfAHookGoWithTheirSceneWhateverSceneIsActive) {
    GameObject* shot = nullptr;
    InB("gun")->AddComponent<OnFirstUpdate>(
        [&](OnFirstUpdate&) { shot = GameObject::Create("shot"); });
    World::Step();
    // The raw pointer cannot tell that its object is gone; the Ref tests false once the object has
    // been destroyed.
    engine::Ref<GameObject> ref(shot);
    SceneManager::UnloadSceneAsync(b);
    // The unload is asynchronous, so a step is run before its effect is checked.
    World::Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::GetActiveScene(), a);
}

TEST_F(NewObjectSceneTest, PointerHandlersAndButtonListenersMakeObjectsInTheirOwnersScene) {
    SceneManager::Register("C", [](Scene&) {});
    Scene* c = SceneManager::LoadScene("C", engine::LoadSceneMode::Additive);
    // A screen of 1000 by 800 puts its centre at (500, 400), the point pressed below.
    engine::Screen::SetResolution(1000, 800, 160);
    // The event system is created in A, so handlers that took over its scene would show A instead
    // of B or C.
    auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // A button in B, clicked while A is active.
    SceneManager::SetActiveScene(b);
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* object =
        GameObject::CreateWith<engine::RectTransform>("Button", canvas->transform());
    SceneManager::SetActiveScene(a);
    // The button's components are added with A active, so only the scene of their object ties them
    // to B.
    object->AddComponent<engine::Image>();
    object->AddComponent<ClickSpawner>(made);
    auto* button = object->AddComponent<engine::Button>();
    SceneManager::SetActiveScene(c);
    auto* listenerOfC = GameObject::Create("listener of C")->AddComponent<engine::Component>();
    SceneManager::SetActiveScene(a);
    // Builds a listener that creates an object under the given name, which later serves as the key
    // in the results. The name is captured as a pointer, so it must outlive the listener, as a
    // string literal does.
    auto spawn = [this](const char* name) {
        return [this, name] { made.push_back(GameObject::Create(name)); };
    };
    // The owner of the subscription decides, not the button: this lifetime belongs to a component
    // in C, so the object lands there although the button is in B.
    button->onClick().Subscribe(listenerOfC->lifetime(), spawn("listener owned in C"));
    // A lifetime that belongs to no component names no scene, so the listener falls back to the
    // button's scene B. The local variable keeps it alive through the click.
    auto notAnObject = std::make_shared<engine::LifeState>();
    button->onClick().Subscribe(notAnObject, spawn("listener owned by no object"));
    button->onClick().Subscribe(spawn("listener without owner"));

    const engine::Vector2 centre(500, 400);
    // Press and release use the same pointer id and position, which makes them a click.
    events->PointerDown(0, centre);
    events->PointerUp(0, centre);

    // Keyed by name, so the order in which handler and listeners run does not matter, while one
    // that never ran leaves its entry missing and fails the comparison.
    std::map<std::string, Scene*> scenes;
    for (GameObject* o : made)
        scenes[o->name()] = o->scene();
    EXPECT_EQ(scenes, (std::map<std::string, Scene*>{{"click handler", b},
                                                     {"listener owned in C", c},
                                                     {"listener owned by no object", b},
                                                     {"listener without owner", b}}));
    EXPECT_EQ(GameObject::Create("after")->scene(), a);
}

}  // namespace
