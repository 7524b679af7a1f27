/*
 * Drives the pool through spawning, despawning and prewarming and checks which objects come back,
 * in what state, and in what order their hooks run. A template that raises a counter when it is
 * built tells a new instance from a reused one, and a component that writes to a shared log makes
 * the order of calls visible. The counter and the log belong to the fixture and start afresh in
 * each test, while the pool is reached through static calls. The later tests cover the edges:
 * scenes that unload, objects the pool did not make, and missing templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "pool/pool.h"
#include "pool/poolable.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::SceneManager;
using engine::Vector3;
using engine::World;
using pool::Pool;

using CallLog = std::vector<std::string>;

// Writes its activation hooks and pool callbacks as "label.Hook".
class PoolRecorder : public engine::Component, public pool::IPoolable {
  public:
    // The log is held by reference, so it has to outlive the recorder. The tests pass the
    // fixture's log, and one log shared by several recorders is what puts their calls in a single
    // order.
    PoolRecorder(CallLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override { log_.push_back(label_ + ".Awake"); }
    void OnEnable() override { log_.push_back(label_ + ".OnEnable"); }
    void OnDisable() override { log_.push_back(label_ + ".OnDisable"); }
    void OnSpawn() override { log_.push_back(label_ + ".OnSpawn"); }
    void OnDespawn() override { log_.push_back(label_ + ".OnDespawn"); }

  private:
    CallLog& log_;
    std::string label_;
};

class PoolTest : public testsupport::WorldTest {
  protected:
    // A template whose builds are counted.
    engine::TemplateRef Counted(const std::string& name) {
        // The function runs when an instance is built, not when a waiting one is handed out again.
        // The count is shared by all templates made here, so a test compares it with the sum of
        // its builds.
        return engine::MakeTemplate(name, [this](GameObject&) { ++builds; });
    }
    int builds = 0;
    CallLog log;
};

TEST_F(PoolTest, SpawnReusesADespawnedInstanceOfTheSameTemplate) {
    auto coin = Counted("Coin");
    auto gem = Counted("Gem");
    GameObject* a = Pool::Spawn(coin, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(Pool::IsSpawned(a));
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));

    Pool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(Pool::IsSpawned(a));

    // Another template never takes it.
    GameObject* g = Pool::Spawn(gem);
    EXPECT_NE(g, a);
    GameObject* again = Pool::Spawn(coin, Vector3(4, 5, 6), Quaternion::identity());
    // The same pointer proves the reuse. The pose checks after it show that the position and the
    // turn of 90 degrees from the first spawn are replaced, not kept.
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(Pool::IsSpawned(a));
    EXPECT_EQ(a->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(a->transform()->rotation(), Quaternion::identity());

    // While it is out, a second spawn builds a new one.
    GameObject* b = Pool::Spawn(coin);
    EXPECT_NE(b, a);
    // One build each for a, g and b; the second coin spawn reused a and added none.
    EXPECT_EQ(builds, 3);
}

TEST_F(PoolTest, SpawnUnderAParentSitsAtItsOrigin) {
    auto piece = Counted("Piece");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* p = Pool::Spawn(piece, canvas->transform());
    // Leaves a local offset on the instance on purpose. If reuse did not reset the local pose, q
    // would appear at (5, 5, 0) under its new parent.
    p->transform()->SetLocalPosition(Vector3(5, 5, 0));
    Pool::Despawn(p);

    GameObject* other = GameObject::Create("Other");
    GameObject* q = Pool::Spawn(piece, other->transform());
    EXPECT_EQ(q, p);
    EXPECT_EQ(q->transform()->parent(), other->transform());
    EXPECT_EQ(q->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(q->transform()->localRotation(), Quaternion::identity());
}

TEST_F(PoolTest, CallbacksFollowActivationOnSpawnAndPrecedeDeactivationOnDespawn) {
    // A recorder on the root and one on a child show both the order of phases and, within each
    // phase, that the root comes before the child.
    auto templ = engine::MakeTemplate("Pooled", [this](GameObject& root) {
        root.AddComponent<PoolRecorder>(log, "root");
        GameObject* child = GameObject::Create("Child", root.transform());
        child->AddComponent<PoolRecorder>(log, "child");
    });
    Pool::spawned().Subscribe([this](GameObject* o) { log.push_back("spawned " + o->name()); });
    Pool::despawned().Subscribe([this](GameObject* o) { log.push_back("despawned " + o->name()); });

    GameObject* o = Pool::Spawn(templ);
    // The whole hierarchy is awake and enabled before the first OnSpawn, so a callback may rely on
    // its children being ready. The event comes last, after all callbacks.
    EXPECT_EQ(log, (CallLog{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                            "root.OnSpawn", "child.OnSpawn", "spawned Pooled"}));
    log.clear();
    Pool::Despawn(o);
    // The callbacks and the event run while the object is still active, and only then is it
    // switched off. Code that reacts to a despawn can therefore still work with a live object.
    EXPECT_EQ(log, (CallLog{"root.OnDespawn", "child.OnDespawn", "despawned Pooled",
                            "root.OnDisable", "child.OnDisable"}));
    log.clear();
    // Despawning a waiting object again is harmless.
    Pool::Despawn(o);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pool::Spawn(templ), o);
    // Awake is missing this time: it ran once when the instance was built, so whatever must be
    // renewed for every use belongs in OnEnable or OnSpawn.
    EXPECT_EQ(log, (CallLog{"root.OnEnable", "child.OnEnable", "root.OnSpawn", "child.OnSpawn",
                            "spawned Pooled"}));
}

TEST_F(PoolTest, InactiveChildrenGetTheCallbacksToo) {
    auto templ = engine::MakeTemplate("Pooled", [this](GameObject& root) {
        GameObject* child = GameObject::Create("Child", root.transform());
        child->AddComponent<PoolRecorder>(log, "child");
        // Switched off during the build, the child never logs Awake, OnEnable or OnDisable. The
        // pool's own callbacks must reach it all the same, so finding the receivers may not skip
        // inactive objects.
        child->SetActive(false);
    });
    GameObject* o = Pool::Spawn(templ);
    Pool::Despawn(o);
    EXPECT_EQ(log, (CallLog{"child.OnSpawn", "child.OnDespawn"}));
}

TEST_F(PoolTest, DespawnAllTakesBackEverySpawnedObject) {
    auto coin = Counted("Coin");
    auto gem = Counted("Gem");
    std::vector<GameObject*> out = {Pool::Spawn(coin), Pool::Spawn(coin), Pool::Spawn(gem)};
    GameObject* waiting = Pool::Spawn(gem);
    Pool::Despawn(waiting);
    int despawned = 0;
    // Subscribed after the single despawn above, so the count starts at zero and the object
    // already waiting must not add to it: three, not four.
    Pool::despawned().Subscribe([&](GameObject*) { ++despawned; });

    Pool::DespawnAll();
    EXPECT_EQ(despawned, 3);
    for (GameObject* o : out) {
        EXPECT_FALSE(Pool::IsSpawned(o));
        EXPECT_FALSE(o->activeSelf());
    }
    // All four are reused before anything new is built.
    for (int i = 0; i < 2; ++i)
        Pool::Spawn(coin);
    for (int i = 0; i < 2; ++i)
        Pool::Spawn(gem);
    // Two coins and two gems were built at the start, and the four spawns above ask for exactly
    // that many of each.
    EXPECT_EQ(builds, 4);
}

TEST_F(PoolTest, ObjectsDestroyedWithTheirSceneAreForgotten) {
    auto coin = Counted("Coin");
    SceneManager::Register("content/scenes/Level.scene",
                           [](engine::Scene&) { GameObject::Create("Holder"); });
    SceneManager::LoadScene("Level");
    engine::Transform* holder = GameObject::Find("Holder")->transform();
    // Both instances sit under an object of the level, one in use and one waiting, so unloading
    // the scene destroys them without the pool being asked. The refs turn false once their object
    // is gone, where a plain pointer would dangle.
    engine::Ref<GameObject> out = Pool::Spawn(coin, holder);
    engine::Ref<GameObject> waiting = Pool::Spawn(coin, holder);
    Pool::Despawn(waiting.get());

    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_TRUE(World::RunUntil([&] { return unload->isDone(); }, 100));
    World::Step();
    EXPECT_FALSE(out);
    EXPECT_FALSE(waiting);

    // The object that was out is destroyed, and touching it here would be a use of a dead object.
    Pool::DespawnAll();  // nothing left to despawn
    GameObject* fresh = Pool::Spawn(coin);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->alive());
    // Two builds for the level and one for the fresh coin. A count of 2 would mean that the pool
    // had handed out the destroyed instance.
    EXPECT_EQ(builds, 3);
}

TEST_F(PoolTest, ARootIsReusedOnlyInTheActiveScene) {
    auto coin = Counted("Coin");
    SceneManager::Register("content/scenes/A.scene", [](engine::Scene&) {});
    SceneManager::Register("content/scenes/B.scene", [](engine::Scene&) {});
    // Spawning without a parent puts the object in the active scene, so the test switches the
    // active scene to choose where each root belongs.
    SceneManager::SetActiveScene(SceneManager::LoadScene("A"));
    GameObject* inA = Pool::Spawn(coin);
    Pool::Despawn(inA);

    SceneManager::SetActiveScene(SceneManager::LoadScene("B"));
    GameObject* inB = Pool::Spawn(coin);
    // The instance waiting in A is not taken for a root in B, so a second one is built there.
    EXPECT_NE(inB, inA);
    EXPECT_EQ(inB->scene(), SceneManager::GetSceneByName("B"));
    // Under a parent the waiting one is taken, across scenes.
    GameObject* parent = GameObject::Create("Parent");
    // With a parent given, the scene follows from the parent, so inA can be reused and moves to B
    // along with it.
    EXPECT_EQ(Pool::Spawn(coin, parent->transform()), inA);
    EXPECT_EQ(inA->scene(), SceneManager::GetSceneByName("B"));
}

TEST_F(PoolTest, DespawningAForeignObjectDestroysItWithAWarning) {
    engine::LogCapture capture;
    GameObject* stranger = GameObject::Create("Stranger");
    Pool::Despawn(stranger);
    // The pool has no template to file the object under, so it is destroyed and not kept for
    // reuse.
    EXPECT_FALSE(stranger->alive());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning,
                            "Pool: Stranger was not spawned by the pool; destroying it"),
              1);
    // Runs after the warning was counted; it only has to return without a crash.
    Pool::Despawn(nullptr);
}

TEST_F(PoolTest, PrewarmFillsUpToTheCountOfWaitingInstances) {
    auto coin = Counted("Coin");
    // The number is a target for waiting instances, not an amount to add.
    Pool::Prewarm(coin, 3);
    EXPECT_EQ(builds, 3);
    GameObject* a = Pool::Spawn(coin);
    EXPECT_EQ(builds, 3);
    EXPECT_TRUE(a->activeSelf());
    // One of the three is out, so two are waiting and a single build brings them back to three:
    // four builds in total. The three spawns that follow then use up the waiting ones without
    // building.
    Pool::Prewarm(coin, 3);
    EXPECT_EQ(builds, 4);
    for (int i = 0; i < 3; ++i)
        Pool::Spawn(coin);
    EXPECT_EQ(builds, 4);
}

TEST_F(PoolTest, AMissingTemplateGivesNothing) {
    engine::LogCapture capture;
    EXPECT_EQ(Pool::Spawn(nullptr), nullptr);
    Pool::Prewarm(nullptr, 2);
    // One error for each call: Prewarm asked for two instances but reports the missing template
    // once.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Pool: the template is missing"), 2);
}

}  // namespace
