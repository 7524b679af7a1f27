/*
 * Records the trigger and collision hooks that colliders raise and compares them, in order, with
 * the expected sequence. Objects made by the fixture's Add carry a ContactLog, and all of these
 * write to one shared log, so the order across objects can be checked as well. Hooks come out of
 * World::Step: a test changes something, steps, and then takes the entries written since the last
 * take. Within a pair, the object created first is told first, which is why the order of creation
 * matters to the expected lists. Tests with several cases reset the world after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "physics/character_controller.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using engine::World;
using Log = std::vector<std::string>;

// Writes "object.Hook(other)" for every trigger and collision hook it gets.
class ContactLog : public engine::Component {
  public:
    explicit ContactLog(Log& log) : log_(log) {}
    void OnTriggerEnter(Collider* other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // Keeps a copy, so a test can look at contact points and impulses after the step has
        // ended.
        Write("CollisionEnter", c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override {
        Write("CollisionStay", c.collider);
        collisions.push_back(c);
    }
    // Exits go to the text log alone, so the collected contacts stay limited to those that touch.
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.collider); }

    // Entered and staying contacts, in order.
    std::vector<Collision> collisions;

  private:
    void Write(const char* hook, Collider* other) {
        log_.push_back(name() + "." + hook + "(" + other->name() + ")");
    }
    // Refers to the fixture's log and does not own it; sharing one log is what makes the order
    // between objects visible.
    Log& log_;
};

class PhysicsContactTest : public testsupport::WorldTest {
  protected:
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            World::Step(0.02f);
    }
    // Returns the collider, from which tests reach the object, its transform and further
    // components. A Rigidbody is not added, so the result is static unless the test adds one or
    // asks for a CharacterController.
    template <class C = BoxCollider>
    C* Add(const char* name, Vector3 at, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<C>();
        c->SetIsTrigger(trigger);
        go->AddComponent<ContactLog>(log);
        return c;
    }
    // The entries written since the last call.
    Log Take() {
        // Copies before clearing, so every check starts from an empty log and sees just the steps
        // since the last one.
        Log out = log;
        log.clear();
        return out;
    }
    Log log;
};

TEST_F(PhysicsContactTest, ACharacterControllerEntersStaysInAndLeavesATrigger) {
    Add("zone", {3, 0, 0}, true);
    auto* cc = Add<CharacterController>("walker", Vector3::zero());
    Steps(1);
    // At x = 0 the walker is still clear of the zone, whose near face is at x = 2.5.
    EXPECT_EQ(Take(), Log{});
    for (int i = 0; i < 20; ++i)
        cc->Move({0.1f, 0, 0});  // to x = 2: its capsule reaches into the zone
    Steps(1);
    EXPECT_EQ(Take(), (Log{"zone.TriggerEnter(walker)", "walker.TriggerEnter(zone)"}));
    // Two steps give two rounds of Stay. The walker stands still, so staying does not depend on
    // movement.
    Steps(2);
    EXPECT_EQ(Take(), (Log{"zone.TriggerStay(walker)", "walker.TriggerStay(zone)",
                           "zone.TriggerStay(walker)", "walker.TriggerStay(zone)"}));
    cc->Move({-2, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Log{"zone.TriggerExit(walker)", "walker.TriggerExit(zone)"}));
    // An Exit is raised once; after it the pair is silent.
    Steps(3);
    EXPECT_EQ(Take(), Log{});
}

// All four kinds of mover have to give the same log, whether or not they have a body or are
// triggers themselves. The zone being a trigger is enough.
TEST_F(PhysicsContactTest, KinematicBodiesTriggerPairsAndStaticCollidersMovedByCodeReport) {
    struct Case {
        const char* label;
        bool moverIsTrigger;
        bool moverHasKinematicBody;
    };
    const Case cases[] = {{"kinematic body", false, true},
                          {"trigger pair", true, false},
                          {"static collider", false, false},
                          {"kinematic trigger", true, true}};
    for (const Case& c : cases) {
        Add("zone", {0, 0, 0}, true);
        BoxCollider* mover = Add("mover", {5, 0, 0}, c.moverIsTrigger);
        if (c.moverHasKinematicBody)
            mover->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Steps(1);
        // At 0.5 the mover spans x = 0 to 1 and overlaps the zone, which ends at 0.5. The first of
        // the two steps raises Enter, the second Stay.
        mover->transform()->SetPosition({0.5f, 0, 0});  // teleported in
        Steps(2);
        mover->transform()->SetPosition({5, 0, 0});
        Steps(1);
        EXPECT_EQ(Take(), (Log{"zone.TriggerEnter(mover)", "mover.TriggerEnter(zone)",
                               "zone.TriggerStay(mover)", "mover.TriggerStay(zone)",
                               "zone.TriggerExit(mover)", "mover.TriggerExit(zone)"}))
            << c.label;
        World::Reset();
    }
}

TEST_F(PhysicsContactTest, ChangesToSteppedCollidersTakeEffectInTheNextStep) {
    struct Case {
        const char* label;
        Vector3 visitorAt;
        bool zoneIsTrigger;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // stays simple.
        void (*change)(BoxCollider* zone, BoxCollider* visitor);
        Log expected;
    };
    const Case cases[] = {
        {"made a trigger",
         Vector3::zero(),
         false,
         [](BoxCollider* zone, BoxCollider*) { zone->SetIsTrigger(true); },
         {"zone.TriggerEnter(visitor)", "visitor.TriggerEnter(zone)"}},
        {"made solid",
         Vector3::zero(),
         true,
         [](BoxCollider* zone, BoxCollider*) { zone->SetIsTrigger(false); },
         {"zone.TriggerExit(visitor)", "visitor.TriggerExit(zone)"}},
        {"moved to an ignored layer",
         Vector3::zero(),
         true,
         [](BoxCollider*, BoxCollider* visitor) { visitor->gameObject()->SetLayer(8); },
         {"zone.TriggerExit(visitor)", "visitor.TriggerExit(zone)"}},
        {"scaled up to reach",
         {2, 0, 0},
         true,
         [](BoxCollider*, BoxCollider* visitor) {
             // The visitor at x = 2 grows from a width of 1 to 3, which brings its near face from
             // 1.5 to 0.5, exactly the zone's edge. Touching is enough to enter.
             visitor->transform()->SetLocalScale({3, 1, 1});
         },
         {"zone.TriggerEnter(visitor)", "visitor.TriggerEnter(zone)"}},
    };
    for (const Case& c : cases) {
        // Set in each round because the rounds end with a reset. One case moves its visitor to
        // layer 8; in the others both objects keep the layer they were created with, so the rule
        // leaves them alone.
        Physics::IgnoreLayerCollision(8, 0);
        BoxCollider* zone = Add("zone", Vector3::zero(), c.zoneIsTrigger);
        BoxCollider* visitor = Add("visitor", c.visitorAt);
        // The change has to hit colliders that the simulation already knows, so they are stepped
        // first and the hooks of those steps are dropped.
        Steps(2);
        Take();
        c.change(zone, visitor);
        Steps(1);
        EXPECT_EQ(Take(), c.expected) << c.label;
        World::Reset();
    }
}

TEST_F(PhysicsContactTest, AColliderJoiningOrLeavingADynamicBodyChangesItsPairsInTheNextStep) {
    // A crate resting on the ground: silent while it stands alone, touching as a body's part.
    struct Case {
        const char* label;
        bool holderHasBody;
        bool crateInHolder;
        // Changes the hierarchy or the body and leaves the crate's place as it is, so a new or
        // ended contact can come only from whose part the crate is.
        void (*change)(GameObject* holder, BoxCollider* crate);
        Log expected;  // the first hooks after the change
    };
    const Log enter = {"ground.CollisionEnter(crate)", "crate.CollisionEnter(ground)"};
    const Log exit = {"ground.CollisionExit(crate)", "crate.CollisionExit(ground)"};
    const Case cases[] = {
        {"moved under a body", true, false,
         [](GameObject* holder, BoxCollider* crate) {
             crate->transform()->SetParent(holder->transform());
         },
         enter},
        {"moved out from under its body", true, true,
         [](GameObject*, BoxCollider* crate) { crate->transform()->SetParent(nullptr); }, exit},
        {"a body added to its parent", false, true,
         [](GameObject* holder, BoxCollider*) {
             holder->AddComponent<Rigidbody>()->SetUseGravity(false);
         },
         enter},
        {"its body disabled", true, true,
         [](GameObject* holder, BoxCollider*) {
             // Without an enabled body above it the crate counts as static again, and a static
             // pair raises no collisions, so the contact ends.
             holder->GetComponent<Rigidbody>()->SetEnabled(false);
         },
         exit},
    };
    for (const Case& c : cases) {
        BoxCollider* ground = Add("ground", {0, -0.5f, 0});
        ground->SetSize({10, 1, 10});
        // The holder has neither a collider nor a ContactLog, so it adds no entries of its own.
        GameObject* holder = GameObject::Create("holder");
        holder->transform()->SetPosition({0, 0.5f, 0});
        // Gravity is off so that the holder does not pull the crate along and change the contact
        // by moving.
        if (c.holderHasBody) holder->AddComponent<Rigidbody>()->SetUseGravity(false);
        BoxCollider* crate = Add("crate", {0, 0.5f, 0});
        if (c.crateInHolder) crate->transform()->SetParent(holder->transform());
        Steps(2);
        Take();
        c.change(holder, crate);
        Steps(1);
        Log got = Take();
        // Later hooks such as Stay are cut off. Taking the smaller size avoids padding a short log
        // with empty strings, so a missing hook shows as a plain difference in length.
        got.resize(std::min(got.size(), c.expected.size()));
        EXPECT_EQ(got, c.expected) << c.label;
        World::Reset();
    }
}

TEST_F(PhysicsContactTest, AKinematicBodysShapesFollowTheirTransformsIntoContact) {
    struct Case {
        const char* label;
        // Both moves bring the part from x = 5 to the origin, where the ball is: one through its
        // body, the other by its local offset of -5.
        void (*move)(GameObject* body, GameObject* part);
    };
    const Case cases[] = {
        {"the body moved",
         [](GameObject* body, GameObject*) { body->transform()->SetPosition(Vector3::zero()); }},
        {"a part moved on its body",
         [](GameObject*, GameObject* part) {
             part->transform()->SetLocalPosition({-5, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        auto* ball = Add<SphereCollider>("ball", Vector3::zero());
        // The ball is the dynamic side that the pair needs to raise collisions, since the other
        // body is kinematic. Without gravity it stays at the origin.
        ball->gameObject()->AddComponent<Rigidbody>()->SetUseGravity(false);
        GameObject* body = GameObject::Create("body");
        body->transform()->SetPosition({5, 0, 0});
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* part = Add("part", Vector3::zero())->gameObject();
        // Passing false keeps the local position of zero, so the part jumps to its body at x = 5
        // and starts away from the ball.
        part->transform()->SetParent(body->transform(), false);
        Steps(2);
        EXPECT_EQ(Take(), Log{}) << c.label;
        c.move(body, part);
        Steps(1);
        EXPECT_EQ(Take(), (Log{"ball.CollisionEnter(part)", "part.CollisionEnter(ball)"}))
            << c.label;
        World::Reset();
    }
}

TEST_F(PhysicsContactTest, HooksReachTheBodysObjectAndRunInPairOrder) {
    // A body whose child carries the collider; three zones created in one step.
    GameObject* root = GameObject::Create("root");
    // The root has no collider, yet it hears its child's contacts because it carries the body.
    root->AddComponent<ContactLog>(log);
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<SphereCollider>();
    child->AddComponent<ContactLog>(log);
    // Both zones overlap the child and, at a distance of 0.4 with a width of 1, each other as
    // well. One step therefore starts three pairs.
    Add("zoneA", {0.2f, 0, 0}, true);
    Add("zoneB", {-0.2f, 0, 0}, true);
    Steps(1);
    // Pairs follow the order of creation: child with zoneA, child with zoneB, zoneA with zoneB. On
    // the child's side the collider's own object is told first, then the body's, and the other
    // collider comes last.
    EXPECT_EQ(Take(), (Log{"child.TriggerEnter(zoneA)", "root.TriggerEnter(zoneA)",
                           "zoneA.TriggerEnter(child)", "child.TriggerEnter(zoneB)",
                           "root.TriggerEnter(zoneB)", "zoneB.TriggerEnter(child)",
                           "zoneA.TriggerEnter(zoneB)", "zoneB.TriggerEnter(zoneA)"}));
}

TEST_F(PhysicsContactTest, DisabledDestroyedOrDeactivatedCollidersLeaveWithAnExit) {
    struct Case {
        const char* label;
        void (*end)(BoxCollider*);
    };
    const Case cases[] = {
        {"disabled", [](BoxCollider* c) { c->SetEnabled(false); }},
        {"destroyed", [](BoxCollider* c) { engine::Destroy(c); }},
        {"object destroyed", [](BoxCollider* c) { engine::Destroy(c->gameObject()); }},
        {"deactivated", [](BoxCollider* c) { c->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Add("zone", Vector3::zero(), true);
        BoxCollider* visitor = Add("visitor", Vector3::zero());
        Steps(1);
        Take();
        c.end(visitor);
        // The second step shows that the exit is not repeated and that no Stay follows it.
        Steps(2);
        Log got = Take();
        // Has to stop the test here, since front() on an empty log is undefined.
        ASSERT_FALSE(got.empty()) << c.label;
        // The zone's side is the one checked, because in some cases the visitor is gone and cannot
        // write its own entry.
        EXPECT_EQ(got.front(), "zone.TriggerExit(visitor)") << c.label;
        EXPECT_EQ(std::count(got.begin(), got.end(), "zone.TriggerExit(visitor)"), 1) << c.label;
        EXPECT_EQ(std::count(got.begin(), got.end(), "zone.TriggerStay(visitor)"), 0) << c.label;
        World::Reset();
    }
}

TEST_F(PhysicsContactTest, ADynamicBodyLandingReportsCollisionsWithContactPoints) {
    BoxCollider* ground = Add("ground", {0, -0.5f, 0});
    ground->SetSize({10, 1, 10});
    auto* ball = Add<SphereCollider>("ball", {0, 2, 0});
    Rigidbody* body = ball->gameObject()->AddComponent<Rigidbody>();
    // The drop takes a little over half a second, so 1.2 s covers the landing and a good stretch
    // of resting.
    Steps(60);
    Log got = Take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "ground.CollisionEnter(ball)");
    EXPECT_EQ(got[1], "ball.CollisionEnter(ground)");
    // After the first pair of Enter entries nothing but Stay may follow. An Exit or a second Enter
    // would mean that the contact comes and goes while the ball settles.
    for (size_t i = 2; i < got.size(); ++i)
        EXPECT_NE(got[i].find("CollisionStay"), std::string::npos) << "no flicker: " << got[i];

    auto* ballLog = ball->gameObject()->GetComponent<ContactLog>();
    ASSERT_GE(ballLog->collisions.size(), 3u);
    // Refers to an element of the collected vector, which may move when another contact is added,
    // so everything is read before the next step.
    const Collision& c = ballLog->collisions[0];
    EXPECT_EQ(c.collider, ground);
    EXPECT_EQ(c.gameObject, ground->gameObject());
    // The ground has no Rigidbody, so its side of the collision carries none; the ground's own
    // record below does name the ball's body.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.05f);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1, 1e-3f) << "towards the ball";
    EXPECT_EQ(c.GetContact(0).thisCollider, ball);
    // A fall of about 1.5 ends at sqrt(2 x 9.81 x 1.5) = 5.4, and subtracting a downward velocity
    // gives a positive y.
    EXPECT_GT(c.relativeVelocity.y, 5) << "the ground's velocity minus the falling ball's";
    // The landing's impulse pushes the ball up, in the step that resolves it.
    float landing = 0;
    // The impulse may show up a step after the Enter, so the largest of the first three contacts
    // is taken.
    for (size_t i = 0; i < 3; ++i)
        landing = std::max(landing, ballLog->collisions[i].impulse.y);
    EXPECT_GT(landing, 0.5f * 5.0f) << "about mass x impact speed";
    const Collision& seen = ground->gameObject()->GetComponent<ContactLog>()->collisions.at(0);
    EXPECT_EQ(seen.rigidbody, body);
    // The same contact seen from the other side: the normal points to the object that is told, so
    // its sign flips.
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);

    body->transform()->SetPosition({0, 5, 0});
    // One step after the jump gives the Exit alone, with no further Stay for the old place.
    Steps(1);
    EXPECT_EQ(Take(), (Log{"ground.CollisionExit(ball)", "ball.CollisionExit(ground)"}));
}

TEST_F(PhysicsContactTest, ABodyOfSeveralCollidersReportsTheOneThatTouches) {
    BoxCollider* ground = Add("ground", {0, -0.5f, 0});
    ground->SetSize({10, 1, 10});
    // One body, tilted so that only its low end comes down on the ground.
    GameObject* body = GameObject::Create("body");
    body->transform()->SetPosition({0, 1.5f, 0});
    // With the support under one end, the body's weight would tip it over onto the high box; the
    // frozen rotation keeps that one off the ground.
    body->AddComponent<Rigidbody>()->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The high one first: the body's first shape is not the one touching.
    GameObject* high = GameObject::Create("high", body->transform());
    high->transform()->SetLocalPosition({1, 1, 0});
    high->AddComponent<BoxCollider>();
    high->AddComponent<ContactLog>(log);
    GameObject* low = GameObject::Create("low", body->transform());
    // The low box's centre is at y = 1.5 - 1 = 0.5, so its underside meets the ground's top at 0,
    // while the high box's underside is at 2.
    low->transform()->SetLocalPosition({-1, -1, 0});
    low->AddComponent<BoxCollider>();
    low->AddComponent<ContactLog>(log);
    Steps(60);
    Log got = Take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "ground.CollisionEnter(low)");
    EXPECT_EQ(got[1], "low.CollisionEnter(ground)");
    // The high box must appear neither as the object told nor as the other side of a contact.
    for (const std::string& entry : got)
        EXPECT_EQ(entry.find("high"), std::string::npos) << entry;
    const Collision& c = low->GetComponent<ContactLog>()->collisions.back();
    EXPECT_EQ(c.collider, ground);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_EQ(c.GetContact(0).thisCollider, low->GetComponent<BoxCollider>());
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.05f);
    // The box reaches from x = -1.5 to -0.5, so a contact may lie up to 0.5 from its centre; the
    // rest is tolerance.
    EXPECT_NEAR(c.GetContact(0).point.x, -1, 0.55f) << "under the low box";
}

TEST_F(PhysicsContactTest, OnlyPairsWithADynamicBodyRaiseCollisions) {
    Add("wall", Vector3::zero());
    BoxCollider* mover = Add("mover", {0.5f, 0, 0});
    mover->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Add<CharacterController>("walker", {-0.5f, 0, 0});
    // All three overlap in the same place, so the silence comes from the kinds of body and not
    // from distance.
    Steps(3);
    EXPECT_EQ(Take(), Log{}) << "kinematic, static and controller pairs are silent";

    BoxCollider* platform = Add("platform", {0, -5, 0});
    platform->SetSize({4, 1, 4});
    // The platform is kinematic like the mover above. The one difference is the ball's dynamic
    // body, and that is enough for both sides to be told.
    platform->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Add<SphereCollider>("ball", {0, -4, 0})->gameObject()->AddComponent<Rigidbody>();
    Steps(3);
    Log got = Take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "platform.CollisionEnter(ball)");
    EXPECT_EQ(got[1], "ball.CollisionEnter(platform)");
}

// Throws from its trigger hook.
class Thrower : public engine::Component {
  public:
    // Derives from std::runtime_error's what() the text "boom" that the log check looks for.
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsContactTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    engine::LogCapture capture;
    BoxCollider* zone = Add("zone", Vector3::zero(), true);
    // Added after the ContactLog that Add has put on the same object, so the throw comes between
    // the zone's entry and the visitor's.
    zone->gameObject()->AddComponent<Thrower>();
    Add("visitor", Vector3::zero());
    Steps(1);
    // The error names the component's class and the hook, followed by the exception's text.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Thrower.OnTriggerEnter: boom"), 1);
    EXPECT_EQ(Take(), (Log{"zone.TriggerEnter(visitor)", "visitor.TriggerEnter(zone)"}));
}

// Makes a root object when something enters.
class Puffer : public engine::Component {
  public:
    // Created without a parent, so the scene it lands in is decided by the context the hook runs
    // in.
    void OnTriggerEnter(Collider*) override { puff = GameObject::Create("puff"); }
    GameObject* puff = nullptr;
};

TEST_F(PhysicsContactTest, AnObjectMadeInAContactHookLandsInTheHooksScene) {
    engine::SceneManager::Register("Active", [](engine::Scene&) {});
    engine::SceneManager::Register("Zone", [](engine::Scene&) {
        GameObject::Create("zone")->AddComponent<BoxCollider>()->SetIsTrigger(true);
    });
    engine::Scene* active = engine::SceneManager::LoadScene("Active");
    engine::Scene* zoneScene = engine::SceneManager::LoadScene("Zone");
    // Loading the second scene must leave the first one active. Otherwise the zone's scene and the
    // active one would be the same and the last check would prove nothing.
    ASSERT_EQ(engine::SceneManager::GetActiveScene(), active);
    auto* puffer = GameObject::Find("zone")->AddComponent<Puffer>();
    // The visitor is created outside the zone scene's loader, and its contact still reaches the
    // zone.
    Add("visitor", Vector3::zero());
    Steps(1);
    ASSERT_NE(puffer->puff, nullptr);
    // The hook runs for a component of the zone's scene, and that scene has to win over the active
    // one.
    EXPECT_EQ(puffer->puff->scene(), zoneScene);
}

TEST_F(PhysicsContactTest, TheCollisionMatrixSilencesPairsAndLetsBodiesPass) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Set as (9, 8) and read as (8, 9): the order of the two layers must not matter.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    BoxCollider* ground = Add("ground", {0, -0.5f, 0});
    ground->SetSize({10, 1, 10});
    ground->gameObject()->SetLayer(9);
    BoxCollider* zone = Add("zone", {3, 2, 0}, true);
    zone->gameObject()->SetLayer(9);
    auto* ball = Add<SphereCollider>("ball", {0, 1, 0});
    ball->gameObject()->SetLayer(8);
    ball->gameObject()->AddComponent<Rigidbody>();
    BoxCollider* visitor = Add("visitor", {3, 2, 0});
    visitor->gameObject()->SetLayer(8);
    // One second is enough to fall about 5, from y = 1 to about -4, well past the ground.
    Steps(50);
    // Covers both kinds of hook: the ball passes the ground without a collision, and the visitor
    // sits inside the zone without a trigger.
    EXPECT_EQ(Take(), Log{});
    EXPECT_LT(ball->transform()->position().y, -1) << "fell through the ignored ground";

    // Passing false lifts the rule. The visitor has not moved, so the Enter comes from the changed
    // matrix alone.
    Physics::IgnoreLayerCollision(8, 9, false);
    Steps(1);
    EXPECT_EQ(Take(), (Log{"zone.TriggerEnter(visitor)", "visitor.TriggerEnter(zone)"}));
}

}  // namespace
