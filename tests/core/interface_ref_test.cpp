/*
 * Checks that a reference held through an interface notices when the component behind it is
 * destroyed, although the interface itself knows nothing of components.
 */
#include <gtest/gtest.h>

#include "core/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

// Both bases are needed: Component lets a game object own it, and IGreeter is what the reference
// exposes.
class Greeter : public engine::Component, public IGreeter {
  public:
    int Greet() override { return 3; }
};

class InterfaceRefTest : public testsupport::WorldTest {};

TEST_F(InterfaceRefTest, ReadsAsNullOnceTheObjectIsDestroyed) {
    auto* go = engine::GameObject::Create("greeter");
    Lumoworks::InterfaceRef<IGreeter> ref(go->AddComponent<Greeter>());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Greet(), 3);

    engine::Destroy(go);
    EXPECT_FALSE(ref) << "destroying marks at once";
    engine::World::Step();
    // Checked again after a step, since the reference must stay null from then on.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(Lumoworks::InterfaceRef<IGreeter>());
}

}  // namespace
