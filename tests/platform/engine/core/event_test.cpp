/*
 * Checks what engine::Event does when it is raised, above all when listeners change the
 * subscriptions in the middle of a raise. Listeners append to a local list that is then compared
 * in order. The last two tests need the world fixture, because there a subscription is tied to the
 * lifetime of a component.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

using engine::Event;
using engine::EventToken;
using Calls = std::vector<std::string>;

TEST(EventTest, InvokesInSubscriptionOrderWithTheArguments) {
    Event<int, std::string> event;
    Calls calls;
    for (const char* name : {"a", "b", "c"})
        event.Subscribe([&calls, name](int n, std::string s) {
            calls.push_back(name + std::to_string(n) + s);
        });
    event.Invoke(1, "x");
    // The call operator raises the event just as Invoke does.
    event(2, "y");
    EXPECT_EQ(calls, (Calls{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
    EXPECT_EQ(event.Count(), 3);
}

TEST(EventTest, TokenUnsubscribesOnlyItsListener) {
    Event<> event;
    Calls calls;
    EventToken a = event.Subscribe([&] { calls.push_back("a"); });
    EventToken b = event.Subscribe([&] { calls.push_back("b"); });
    // Real tokens differ from 0, so 0 can stand for "no subscription", and unsubscribing it below
    // changes nothing.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    event.Unsubscribe(a);
    event.Unsubscribe(a);  // twice: harmless
    event.Unsubscribe(0);
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"b"}));
    event.Clear();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"b"}));
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, RaisingWhileListenersChange) {
    Event<> event;
    Calls calls;
    // Captured by reference, since each listener is written before its token, or that of a later
    // listener, is known.
    EventToken later = 0, self = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(later);                            // removed before its turn: skipped now
        event.Subscribe([&] { calls.push_back("added"); });  // waits for the next raise
    });
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "self"}));
    calls.clear();
    // "first" subscribes another "added" during this raise as well. That one waits in turn, so the
    // list shows one "added" and not two.
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "added"}));
}

TEST(EventTest, RaisingFromInsideAListener) {
    Event<int> event;
    Calls calls;
    event.Subscribe([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // The inner raise runs to its end before the outer one goes on: a0, then a1 and b1, then
        // b0. The test on depth stops the recursion after one level.
        if (depth == 0) event.Invoke(1);
    });
    event.Subscribe([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    event.Invoke(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "b0"}));
}

TEST(EventTest, ClearingWhileRaisingStopsTheRest) {
    Event<> event;
    Calls calls;
    event.Subscribe([&] {
        calls.push_back("a");
        // Clearing also affects the raise in progress, so "b" loses its turn.
        event.Clear();
    });
    event.Subscribe([&] { calls.push_back("b"); });
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"a"}));
}

class EventOwnerTest : public testsupport::WorldTest {};

struct Listener : engine::Component {};

TEST_F(EventOwnerTest, OwnerBoundSubscriptionEndsWhenTheOwnerIsDestroyed) {
    Event<> event;
    Calls calls;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Listener>();
    event.Subscribe(owner->lifetime(), [&] { calls.push_back("owned"); });
    event.Subscribe([&] { calls.push_back("free"); });
    event.Invoke();
    // Destroying the object ends the subscriptions bound to a component on it.
    engine::Destroy(owner->gameObject());
    EXPECT_EQ(event.Count(), 1);  // at once, before the memory goes
    event.Invoke();
    // Raised again after a step, to show that the ended subscription stays silent later too.
    engine::World::Step();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"owned", "free", "free", "free"}));
}

TEST_F(EventOwnerTest, OwnerDestroyedByAnEarlierListenerIsSkipped) {
    Event<> event;
    Calls calls;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Listener>();
    event.Subscribe([&] {
        calls.push_back("killer");
        engine::Destroy(owner);
    });
    event.Subscribe(owner->lifetime(), [&] { calls.push_back("owned"); });
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"killer"}));
}

}  // namespace
