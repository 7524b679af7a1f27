/*
 * Takes game objects and components through creation, activation, lookup and destruction, and
 * checks what each step leaves behind. Several tests attach recorders that write their hooks to a
 * shared log as "name.Hook", step the world and compare the log with an exact sequence.
 * Destruction has two stages: Destroy marks the target at once, so handles and lookups stop seeing
 * it, and the end of the frame runs the last hooks and frees the memory. Raw pointers are
 * therefore read before the step that frees their object, while handles and life tokens are read
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"

namespace {

using engine::Destroy;
using engine::GameObject;
using engine::Ref;
using engine::World;
using ptest::CallLog;
using ptest::Recorder;

class ObjectLifetimeTest : public testsupport::WorldTest {
  protected:
    // Recorders are handed this log and write to it from their hooks, so it holds the calls of all
    // objects of a test in the order they happened. GoogleTest builds a new fixture for each test,
    // so no entries carry over.
    CallLog log;
};

// Marker and OtherMarker share no base but Component, so a lookup for one must not answer with the
// other.
struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};
// A plain interface with no link to Component, there to check that casts and lookups also work
// through such a type.
struct Sized {
    virtual ~Sized() = default;
    virtual int size() const = 0;
};
// Sized is the second base, so its part of the object usually lies at another address than the
// Marker part. A cast from Component to Sized has to adjust the pointer and can't just reuse it.
struct SizedMarker : Marker, Sized {
    int size() const override { return 3; }
};

TEST_F(ObjectLifetimeTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("a");
    auto* ra = a->AddComponent<Recorder>(log, "a");
    GameObject* b = GameObject::Create("b");
    auto* rb = b->AddComponent<Recorder>(log, "b");
    // Gets Awake, OnEnable and the first frame out of the way, so the log cleared below starts
    // from a settled state.
    World::Step();
    log.clear();

    // a destroys b in its update: b gets no more hooks this frame, its handle reads null at once
    // and the memory stays until the frame ends.
    Ref<Recorder> handle(rb);
    // The token can still be read after the step, when b itself must not be touched.
    engine::LifeToken bLife = b->lifetime();
    // Runs inside a's Update. The Update of b is still due in this frame and has to be skipped.
    ra->on["Update"] = [&] {
        Destroy(b);
        EXPECT_FALSE(handle);
        EXPECT_FALSE(b->alive());
        EXPECT_FALSE(rb->alive());
        EXPECT_FALSE(bLife->freed);
    };
    World::Step();
    // b has neither Update nor LateUpdate here. Its OnDisable and OnDestroy follow a's LateUpdate,
    // because the teardown waits for the end of the frame.
    EXPECT_EQ(log, (CallLog{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_TRUE(bLife->freed);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(ObjectLifetimeTest, ChildAddedByADestroyHookGoesWithTheParent) {
    GameObject* parent = GameObject::Create("parent");
    auto* r = parent->AddComponent<Recorder>(log, "parent");
    Ref<GameObject> late;
    // The hook adds a child while the parent is already being torn down. A teardown that worked
    // from a list of children taken earlier would leave this one behind, and both checks below
    // would fail.
    r->on["OnDestroy"] = [&] { late = GameObject::Create("late", parent->transform()); };
    Destroy(parent);
    World::Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(GameObject::Find("late"), nullptr);
}

TEST_F(ObjectLifetimeTest, DestroyingTwiceIsHarmless) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(log, "a");
    Ref<GameObject> ref(a);
    Destroy(a);
    // a is marked but still in memory, so its raw pointer may be passed a second time. After the
    // step the test goes through the handle instead.
    Destroy(a);
    Destroy(static_cast<engine::Object*>(nullptr));
    World::Step();
    Destroy(ref);  // a stale handle: null, nothing happens
    World::Step();
    // Four calls of Destroy lead to a single OnDestroy.
    EXPECT_EQ(ptest::OfHook(log, "OnDestroy"), (CallLog{"a.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, ChildrenGoWithTheParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    child->AddComponent<Recorder>(log, "child");
    grandchild->AddComponent<Recorder>(log, "grandchild");
    Ref<GameObject> childRef(child), grandchildRef(grandchild);
    engine::LifeToken life = grandchild->lifetime();

    // Destroy is given the parent alone. The mark reaches two levels down at once, while the
    // grandchild's memory stays until the step.
    Destroy(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_FALSE(life->freed);
    World::Step();
    EXPECT_TRUE(life->freed);
    // The outer object goes first. The parent has no recorder and so leaves no entry.
    EXPECT_EQ(ptest::OfHook(log, "OnDestroy"),
              (CallLog{"child.OnDestroy", "grandchild.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, OnDestroyRunsOnlyForAwokenComponents) {
    GameObject* inactive = GameObject::Create("inactive");
    // This has to come before AddComponent. On an active object the recorder would wake as soon as
    // it is added.
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>(log, "sleeper");
    GameObject* active = GameObject::Create("active");
    auto* disabled = active->AddComponent<Recorder>(log, "disabled");
    // The recorder woke and was enabled when it was added to an active object, so this call
    // accounts for its OnDisable. The teardown must not run that hook a second time.
    disabled->SetEnabled(false);
    Destroy(inactive);
    Destroy(active);
    World::Step();
    // The sleeper never woke: no OnDestroy. The disabled one had its OnDisable already.
    EXPECT_EQ(log, (CallLog{"disabled.Awake", "disabled.OnEnable", "disabled.OnDisable",
                            "disabled.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("go");
    auto* recorder = go->AddComponent<Recorder>(log, "r");
    go->AddComponent<Marker>();
    Destroy(recorder);
    // The lookup passes over the marked recorder even before the step removes it.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    World::Step();
    EXPECT_TRUE(go->alive());
    EXPECT_NE(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->components().size(), 2u);  // the transform and the marker
    EXPECT_EQ(ptest::OfHook(log, "OnDestroy"), (CallLog{"r.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, DestroyingTheTransformIsRefused) {
    engine::LogCapture capture;
    GameObject* go = GameObject::Create("go");
    Destroy(go->transform());
    // A refused destroy must not leave a mark or a queued removal behind. The step gives either
    // one the chance to take effect before the checks.
    World::Step();
    EXPECT_TRUE(go->alive());
    EXPECT_TRUE(capture.Contains("Destroying the transform component is not allowed"));
}

TEST_F(ObjectLifetimeTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("go");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // At 60 frames a second, 29 frames make 0.483 s, just short of the delay of 0.5 s. Two more
    // make 31 frames or 0.517 s, so the test doesn't depend on how rounding falls at exactly frame
    // 30.
    World::RunFrames(29);  // 29/60 s
    EXPECT_TRUE(ref);
    World::RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetimeTest, DestroyedComponentStopsReceivingHooksAtOnce) {
    GameObject* go = GameObject::Create("go");
    auto* first = go->AddComponent<Recorder>(log, "first");
    auto* second = go->AddComponent<Recorder>(log, "second");
    World::Step();
    log.clear();
    // second comes after first on the same object, so its Update is still ahead when it is
    // destroyed. It must get neither that nor LateUpdate, and its OnDisable waits for the end of
    // the frame.
    first->on["Update"] = [&] { Destroy(second); };
    World::Step();
    EXPECT_EQ(
        log, (CallLog{"first.Update", "first.LateUpdate", "second.OnDisable", "second.OnDestroy"}));
}

TEST_F(ObjectLifetimeTest, IdentityAndTypeName) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* marker = a->AddComponent<Marker>();
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), marker->GetInstanceID());
    // The ID is kept across a step to check that it stays fixed while the object lives.
    int id = a->GetInstanceID();
    World::Step();
    EXPECT_EQ(a->GetInstanceID(), id);
    // Type names carry their full scope, and an unnamed namespace shows up in it as text.
    EXPECT_EQ(marker->typeName(), "(anonymous namespace)::Marker");
    EXPECT_EQ(a->typeName(), "engine::GameObject");
    // A component answers with the name of its object.
    EXPECT_EQ(marker->name(), "a");
}

TEST_F(ObjectLifetimeTest, ActiveSelfAndActiveInHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->SetActive(false);
    // activeSelf is the object's own flag, while activeInHierarchy also needs the flags of its
    // ancestors. Switching the parent off changes just the second one for the child.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // A marked object counts as inactive at once. No step has run, so child can still be read.
    Destroy(child);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(ObjectLifetimeTest, ActiveInHierarchyFollowsTheWholeSubtreeThroughMovesAndFlags) {
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child", on->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    // Created under an inactive parent, it has to start out inactive in the hierarchy although its
    // own flag was never changed.
    GameObject* bornOff = GameObject::Create("bornOff", off->transform());
    EXPECT_FALSE(bornOff->activeInHierarchy());

    // grandchild isn't touched itself: the move of its parent has to carry the new state one level
    // further down.
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    off->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_TRUE(bornOff->activeInHierarchy());
    // With child's own flag off, switching off back on must stop at child and not reach
    // grandchild.
    child->SetActive(false);
    off->SetActive(false);
    off->SetActive(true);
    EXPECT_FALSE(grandchild->activeInHierarchy());  // its parent is still off
    // The move to the root leaves child's own flag off, so it takes SetActive to bring child back,
    // and grandchild follows.
    child->transform()->SetParent(nullptr);
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
}

TEST_F(ObjectLifetimeTest, ComponentCastAnswersTheSameForEveryComponentOfAType) {
    GameObject* object = GameObject::Create("object");
    // The type appears twice so that the second component of it is checked for the same answers as
    // the first, and the plain Marker shows that a base type isn't mistaken for it.
    engine::Component* components[] = {object->AddComponent<SizedMarker>(),
                                       object->AddComponent<SizedMarker>(),
                                       object->AddComponent<Marker>()};
    for (engine::Component* c : components) {
        const bool sized = c != components[2];
        EXPECT_EQ(engine::ComponentCast<Marker>(c), c);
        EXPECT_EQ(engine::ComponentCast<SizedMarker>(c) != nullptr, sized);
        // dynamic_cast gives the reference answer: an adjusted pointer for a SizedMarker, null for
        // the plain Marker.
        EXPECT_EQ(engine::ComponentCast<Sized>(c), dynamic_cast<Sized*>(c));
        EXPECT_EQ(engine::ComponentCast<OtherMarker>(c), nullptr);
        EXPECT_EQ(engine::ComponentCast<engine::Transform>(c), nullptr);
    }
    // A virtual call through the result shows that it really points at the Sized part.
    EXPECT_EQ(engine::ComponentCast<Sized>(components[1])->size(), 3);
    EXPECT_EQ(object->GetComponents<Sized>().size(), 2u);
    EXPECT_EQ(engine::ComponentCast<engine::Transform>(object->transform()), object->transform());
}

TEST_F(ObjectLifetimeTest, ComponentLookups) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    auto* onA1 = a1->AddComponent<Marker>();
    auto* onB = b->AddComponent<Marker>();
    auto* onRoot = root->AddComponent<OtherMarker>();

    // Depth first, in hierarchy order.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onA1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onA1, onB}));
    // Inactive branches are passed over by default, so the first match moves from a1 to b. Passing
    // true takes them in again, and a1 is back in front.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onB);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), onA1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    a->SetActive(true);

    EXPECT_EQ(onA1->GetComponentInParent<OtherMarker>(), onRoot);
    // The search upwards starts at the component's own object, so onA1 finds itself.
    EXPECT_EQ(onA1->GetComponentInParent<Marker>(), onA1);
    EXPECT_EQ(b->GetComponent<OtherMarker>(), nullptr);

    // No step follows: the mark alone takes onA1 out of the search.
    Destroy(onA1);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onB);
}

TEST_F(ObjectLifetimeTest, FindAcrossLoadedScenes) {
    // Three objects share one name. The first is inactive and the second is marked for
    // destruction, so the searches below have to pass over both to reach the third.
    GameObject* hidden = GameObject::Create("target");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    GameObject* doomed = GameObject::Create("target");
    doomed->AddComponent<Marker>();
    doomed->SetTag("Player");
    GameObject* live = GameObject::Create("target");
    auto* liveMarker = live->AddComponent<Marker>();
    live->SetTag("Player");
    Destroy(doomed);

    EXPECT_EQ(GameObject::Find("target"), live);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), liveMarker);
    // With inactive objects included, hidden comes before live, as it was created first.
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true), hidden->GetComponent<Marker>());
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Player"), live);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{live}));
    EXPECT_TRUE(live->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

}  // namespace
