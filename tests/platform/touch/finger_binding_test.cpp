// A finger binding holds one set of handlers for down, update and up, until it unbinds or its
// owner is gone.

#include "touch/finger_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/ui_fixture.h"
#include "touch/touch.h"

namespace {

using engine::World;
using touch::Finger;
using touch::Touch;
using Log = std::vector<std::string>;

class FingerBindingTest : public uitest::UiTest {
  protected:
    // Each handler adds one word, so a second set left active would show up as doubled words in
    // events.
    void Bind(touch::FingerBinding& binding, const engine::LifeToken& owner) {
        binding.Bind(
            owner, [this](const Finger&) { events.push_back("down"); },
            [this](const Finger&) { events.push_back("update"); },
            [this](const Finger&) { events.push_back("up"); });
    }
    // One tap over two frames.
    void Tap() {
        // The step between press and release puts them in separate frames, so the held finger also
        // gets its update.
        Touch::SimulateDown(0, {100, 100});
        World::Step();
        Touch::SimulateUp(0, {100, 100});
        World::Step();
    }

    Log events;
};

TEST_F(FingerBindingTest, BindingTwiceKeepsOneSetAndUnbindingEndsIt) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    touch::FingerBinding binding;
    Bind(binding, owner->lifetime());
    Bind(binding, owner->lifetime());
    EXPECT_TRUE(binding.bound());
    Tap();
    // The first frame gives "down" and "update", the second only "up". Two live sets of handlers
    // would give six words.
    EXPECT_EQ(events, (Log{"down", "update", "up"}));

    binding.Unbind();
    EXPECT_FALSE(binding.bound());
    events.clear();
    Tap();
    EXPECT_TRUE(events.empty());
}

TEST_F(FingerBindingTest, TheHandlersEndWithTheirOwner) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    touch::FingerBinding binding;
    Bind(binding, owner->lifetime());
    // The binding object itself is still alive and was never unbound; only the owner's lifetime
    // ends here.
    engine::Destroy(owner);
    World::Step();
    Tap();
    EXPECT_TRUE(events.empty());
    // Unbinding must also work once the owner has already ended the handlers.
    binding.Unbind();
}

}  // namespace
