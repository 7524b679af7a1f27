// A steady physics step reuses its buffers: counted through the global operator new and Bullet's
// allocator, both replaced in this test program.

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "physics/character_controller.h"
#include "physics/physics.h"
#include "physics/physics_world.h"
#include "support/world_fixture.h"

namespace {

// Both counters run from program start, so set-up work is in them too. The test zeroes them just
// before its measured loop and judges only what follows.
long allocations = 0;
long bulletAllocations = 0;

// A request for zero bytes asks malloc for one, because malloc(0) may return null and that would
// be taken here for running out of memory. Real failure throws, as callers of plain new expect.
void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Bullet allocates through its own hook, and this one goes straight to malloc, so Bullet's blocks
// are counted here and not in allocations. SetUp installs it with std::free as its partner.
void* BulletAllocate(size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}

}  // namespace

// Every replaced form of new takes its memory from malloc and every replaced delete gives it to
// free. Keep the two sides matched: a block from one allocator released by another is undefined
// behaviour.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms count for themselves and do not go through Allocate, since they must report
// failure by returning null and an exception would end the program at noexcept.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

// Counts its hooks and looks at the contacts, keeping nothing.
class Counter : public engine::Component {
  public:
    // Both hooks add to the same count. That stays readable because the zone is a trigger and the
    // box is not, so each Counter in the test hears one kind of contact.
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnCollisionStay(const Collision& c) override {
        ++stays;
        if (c.contactCount() > 0) touching = true;
    }
    int stays = 0;
    bool touching = false;
};

class PhysicsStepAllocationTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        testsupport::WorldTest::SetUp();
        btAlignedAllocSetCustom(BulletAllocate, std::free);
    }
    void TearDown() override {
        // Null for both functions gives Bullet its default allocator back, so later tests in the
        // program are not counted.
        btAlignedAllocSetCustom(nullptr, nullptr);
        testsupport::WorldTest::TearDown();
    }
    template <class C = BoxCollider>
    C* Add(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<C>();
    }
};

// The scene first runs until its buffers have grown, then the same motion is repeated with the
// counters at zero. Anything counted in the second run is a cost paid by a step that has nothing
// new to store.
TEST_F(PhysicsStepAllocationTest, ASteadyStepWithContactsTriggersAndMovingObjectsAllocatesNothing) {
    // A box resting on the ground, a trigger a controller and a kinematic body stand in, and a
    // kinematic body moved by code across a static collider.
    Add("ground", {0, -0.5f, 0})->SetSize({20, 1, 20});
    auto* box = Add("box", {0, 0.5f, 0});
    box->gameObject()->AddComponent<Rigidbody>();
    auto* boxHooks = box->gameObject()->AddComponent<Counter>();
    // Centred at (5, 1.2, 0) with size (4, 2, 4), the zone spans x 3 to 7 and y 0.2 to 2.2. The
    // runner near x = 5 and the sphere near x = 4 stay inside it through all of the motion.
    auto* zone = Add("zone", {5, 1.2f, 0});
    zone->SetSize({4, 2, 4});
    zone->SetIsTrigger(true);
    auto* zoneHooks = zone->gameObject()->AddComponent<Counter>();
    GameObject* runner = GameObject::Create("runner");
    runner->transform()->SetPosition({5, 0, 0});
    runner->AddComponent<engine::CharacterController>()->SetCenter({0, 1, 0});
    auto* moving = Add<SphereCollider>("moving", {4, 1, 1});
    moving->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Add("post", {-5, 1, 0});
    auto* sweeper = Add("sweeper", {-5, 1, 0});
    sweeper->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);

    engine::detail::PhysicsWorld& physics = engine::detail::PhysicsWorld::Get();
    auto step = [&](int i) {
        // The sign flips with each step, so the poses change every time: the sphere goes between x
        // = 3.95 and 4.05, a move of 0.1. With unmoved objects the cost of syncing new poses would
        // not be measured.
        float wobble = (i % 2) ? 0.05f : -0.05f;
        moving->transform()->SetPosition({4 + wobble, 1, 1});
        sweeper->transform()->SetPosition({-5 + wobble, 1, 0});
        runner->transform()->SetPosition({5 - wobble, 0, 0});
        physics.Step(0.02f);
    };
    for (int i = 0; i < 60; ++i)
        step(i);
    // Without a real contact the zero below would prove little, so the test stops here if the box
    // never touched the ground.
    ASSERT_TRUE(boxHooks->touching);
    int boxStays = boxHooks->stays, zoneStays = zoneHooks->stays;

    allocations = 0;
    bulletAllocations = 0;
    for (int i = 0; i < 60; ++i)
        step(i);
    EXPECT_EQ(allocations, 0);
    // Bullet copies the pair array to sort it, for the deterministic order of pairs.
    EXPECT_LE(bulletAllocations, 60);
    // The hooks must have kept firing while nothing was allocated: one stay per step for the box
    // on the ground, and two per step for the zone, 120 in all.
    EXPECT_EQ(boxHooks->stays - boxStays, 60);
    EXPECT_EQ(zoneHooks->stays - zoneStays, 2 * 60) << "the controller and the moving body";
}

}  // namespace
