/*
 * Checks the store of states that belong to the running world: WorldContext makes a state on first
 * Get, and World::Reset destroys it. The helper types log to one static list as they are
 * destroyed. That list lies outside the world, so the order can still be compared after the reset.
 * Static wrappers over members of one state are checked in the same way, since they must show
 * initial values again once the world is reset.
 */
#include "engine/core/world_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/world_value.h"
#include "support/world_fixture.h"

namespace {

using engine::World;
using engine::WorldContext;

std::vector<std::string>& Destroyed() {
    static std::vector<std::string> destroyed;
    return destroyed;
}

struct Counter {
    int value = 0;
};

// Records its destruction; while it goes, it can still reach itself.
template <int N>
struct Tracked {
    ~Tracked() {
        // Get has to find this object although its destructor is already running; a fresh one made
        // here would enter the same destructor in turn. Tracked<2> logs "tracked 2 sees 20".
        Destroyed().push_back("tracked " + std::to_string(N) + " sees " +
                              std::to_string(WorldContext::Get<Tracked>().value));
    }
    int value = N * 10;
};

// Holds the world's code: goes before the other states.
struct Code {
    static constexpr bool kHoldsCode = true;
    ~Code() { Destroyed().push_back("code"); }
};

// Its destructor needs a state that was not made yet: that one goes too.
struct NeedsLateState {
    ~NeedsLateState() { WorldContext::Get<Tracked<9>>(); }
};

// Its destroy hook reads a state: the states outlive the objects.
class Reader : public engine::Component {
  public:
    void OnDestroy() override {
        Destroyed().push_back("destroy hook sees " +
                              std::to_string(WorldContext::Get<Counter>().value));
    }
};

struct Statics {
    bool flag = false;
    float height = 2.5f;
    engine::Event<int> changed;
};

struct Fields {
    // The wrappers carry only a member pointer in their type and live as long as the process,
    // while the values they reach go with the world.
    static inline engine::WorldValue<&Statics::flag> flag;
    static inline engine::WorldValue<&Statics::height> height;
    static inline engine::WorldEvent<&Statics::changed> changed;
};

class WorldContextTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The list is shared by the whole process, so entries from earlier tests are dropped
        // before the body runs.
        Destroyed().clear();
    }
};

TEST_F(WorldContextTest, AStateIsMadeOnFirstUseAndKeptUntilTheReset) {
    // Find only looks: it gives null and makes nothing, so it can prove that a state is absent.
    EXPECT_EQ(WorldContext::Find<Counter>(), nullptr);
    WorldContext::Get<Counter>().value = 3;
    EXPECT_EQ(WorldContext::Find<Counter>(), &WorldContext::Get<Counter>());
    World::Step();
    EXPECT_EQ(WorldContext::Get<Counter>().value, 3);
    World::Reset();
    EXPECT_EQ(WorldContext::Find<Counter>(), nullptr);
    EXPECT_EQ(WorldContext::Get<Counter>().value, 0) << "a fresh one";
}

TEST_F(WorldContextTest, AResetDestroysTheStatesNewestFirstAfterEveryObject) {
    WorldContext::Get<Counter>().value = 7;
    WorldContext::Get<Tracked<1>>();
    WorldContext::Get<Code>();
    WorldContext::Get<NeedsLateState>();
    WorldContext::Get<Tracked<2>>();
    engine::GameObject::Create("reader")->AddComponent<Reader>();
    World::Reset();
    // The object goes first, so its hook still reads 7. Code then jumps the queue, and the rest go
    // newest first: Tracked<2>, then NeedsLateState, which logs nothing but makes Tracked<9>. That
    // one is now the newest and goes before Tracked<1>.
    EXPECT_EQ(Destroyed(),
              (std::vector<std::string>{"destroy hook sees 7", "code", "tracked 2 sees 20",
                                        "tracked 9 sees 90", "tracked 1 sees 10"}));
    EXPECT_EQ(WorldContext::Find<Tracked<9>>(), nullptr) << "made while the context went";
}

TEST_F(WorldContextTest, StaticMembersReadAndWriteTheWorldsCopy) {
    std::vector<int> raised;
    Fields::changed.Subscribe([&](int v) { raised.push_back(v); });
    Fields::flag = true;
    Fields::height = Fields::height * 2;
    Fields::changed.Invoke(1);
    EXPECT_TRUE(Fields::flag);
    EXPECT_FLOAT_EQ(Fields::height, 5.0f);
    EXPECT_EQ(Fields::changed.Count(), 1);
    World::Reset();
    EXPECT_FALSE(Fields::flag);
    EXPECT_FLOAT_EQ(Fields::height, 2.5f) << "the initial value again";
    EXPECT_FALSE(Fields::changed.HasListeners());
    // The reset dropped the subscription with the state, so this 2 reaches nobody and the list
    // stays at the single 1.
    Fields::changed.Invoke(2);
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

}  // namespace
