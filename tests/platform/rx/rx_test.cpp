/*
 * Drives reactive streams by pushing ints into a subject and comparing what the handlers wrote.
 * The handlers append "label:value" texts to one shared list, so a single comparison covers which
 * values arrived, at whom and in what order. Beside the list, the tests look at the two ends of a
 * subscription: the handle's disposed state and whether the subject still has observers. The later
 * tests change subscriptions, destroy the subject or destroy an owning object while the stream is
 * in use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "rx/disposable.h"
#include "rx/observable.h"
#include "rx/subject.h"
#include "support/world_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Seen = std::vector<std::string>;

class RxTest : public testsupport::WorldTest {
  protected:
    // A handler that writes "label:value".
    std::function<void(const int&)> Into(const std::string& label) {
        // The label is captured by value because it may come from a temporary. The fixture is
        // captured by pointer, so the handler is valid only while the test runs.
        return [this, label](const int& v) { seen.push_back(label + ":" + std::to_string(v)); };
    }
    rx::Subject<int> subject;
    Seen seen;
};

TEST_F(RxTest, SubscribersGetValuesInSubscriptionOrderUntilDisposed) {
    auto a = subject.AsObservable().Subscribe(Into("a"));
    auto b = subject.AsObservable().Subscribe(Into("b"));
    EXPECT_TRUE(subject.HasObservers());
    subject.OnNext(1);
    a.Dispose();
    a.Dispose();  // harmless
    subject.OnNext(2);
    EXPECT_TRUE(a.isDisposed());
    EXPECT_FALSE(b.isDisposed());
    EXPECT_EQ(seen, Seen({"a:1", "b:1", "b:2"}));

    // Dropping a handle keeps its subscription.
    { subject.AsObservable().Subscribe(Into("c")); }
    subject.OnNext(3);
    EXPECT_EQ(seen, Seen({"a:1", "b:1", "b:2", "b:3", "c:3"}));
}

TEST_F(RxTest, WhereAndTakeShapeWhatArrives) {
    struct Case {
        const char* name;
        std::optional<int> take;
        bool evenOnly;
        Seen expected;
        bool disposedAfter;
    };
    const Case cases[] = {
        {"where", std::nullopt, true, {"x:2", "x:4"}, false},
        {"take none", 0, false, {}, true},
        {"take one", 1, false, {"x:1"}, true},
        {"take two", 2, false, {"x:1", "x:2"}, true},
        {"take more than come", 9, false, {"x:1", "x:2", "x:3", "x:4"}, false},
        {"first even", 1, true, {"x:2"}, true},
    };
    for (const auto& c : cases) {
        // A fresh source per case makes HasObservers() below speak for this case's subscription
        // alone.
        rx::Subject<int> source;
        seen.clear();
        auto stream = source.AsObservable();
        // The filter sits before the take, so a rejected value does not use up the count. In
        // "first even" the 1 is filtered out, the 2 is delivered and ends the stream. The other
        // way round, Take(1) would be spent on the 1 and nothing would arrive.
        if (c.evenOnly) stream = stream.Where([](const int& v) { return v % 2 == 0; });
        // This asks whether a count is present, not whether it is nonzero: "take none" does apply
        // Take(0), and its handle ends up disposed without a value.
        if (c.take) stream = stream.Take(*c.take);
        auto handle = stream.Subscribe(Into("x"));
        for (int v = 1; v <= 4; ++v)
            source.OnNext(v);
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_EQ(handle.isDisposed(), c.disposedAfter) << c.name;
        EXPECT_EQ(source.HasObservers(), !c.disposedAfter) << c.name;
    }
}

TEST_F(RxTest, ChangesDuringAPushAreSafe) {
    // Declared before the first handler, which captures it by reference, and assigned only after
    // that handler is subscribed, so that the first runs ahead of the second.
    rx::Disposable later;
    auto stream = subject.AsObservable();
    // The first subscriber disposes the second, subscribes a third and pushes again.
    stream.Take(1).Subscribe([&](const int& v) {
        seen.push_back("first:" + std::to_string(v));
        later.Dispose();
        stream.Subscribe(Into("third"));
        // The nested push carries 11 while the outer push of 1 is still running. The third is
        // missing from the outer push because it joined after that push began.
        subject.OnNext(v + 10);
    });
    later = stream.Subscribe(Into("second"));
    subject.OnNext(1);
    // Take(1) is done before its handler runs, so the nested push misses it; the disposed
    // second gets nothing; the third, subscribed before the nested push, gets that one.
    EXPECT_EQ(seen, Seen({"first:1", "third:11"}));
    subject.OnNext(2);
    EXPECT_EQ(seen, Seen({"first:1", "third:11", "third:2"}));
}

TEST_F(RxTest, ASubscriberMayDestroyTheSubject) {
    auto owned = std::make_unique<rx::Subject<int>>();
    // The handler destroys the subject in the middle of its own push. The second subscriber still
    // gets the 1, so a push may not depend on the subject staying alive.
    owned->AsObservable().Subscribe([&](const int&) { owned.reset(); });
    owned->AsObservable().Subscribe(Into("after"));
    owned->OnNext(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(seen, Seen({"after:1"}));
}

TEST_F(RxTest, OwnerBoundSubscriptionEndsWithItsObject) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    auto handle = subject.AsObservable()
                      .Where([](const int& v) { return v > 0; })
                      .Subscribe(owner->lifetime(), Into("owned"));
    subject.OnNext(1);
    engine::Destroy(owner);
    // The handle is disposed as soon as Destroy() returns, before any frame has run, which is why
    // the 2 pushed ahead of the step is not delivered.
    EXPECT_TRUE(handle.isDisposed());
    subject.OnNext(2);
    engine::World::Step();
    subject.OnNext(3);
    EXPECT_EQ(seen, Seen({"owned:1"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxTest, StreamsWithoutASourceNeverDeliver) {
    auto orphan = std::make_unique<rx::Subject<int>>();
    auto stream = orphan->AsObservable();
    orphan.reset();
    // The stream may outlive its subject; subscribing then gives an already disposed handle.
    EXPECT_TRUE(stream.Subscribe(Into("late")).isDisposed());
    EXPECT_TRUE(rx::Observable<int>()
                    .Where([](const int&) { return true; })
                    .Take(1)
                    .Subscribe(Into("never"))
                    .isDisposed());
    EXPECT_TRUE(rx::Disposable().isDisposed());

    LogCapture log;
    EXPECT_TRUE(subject.AsObservable().Subscribe(nullptr).isDisposed());
    // The two null cases differ: a null handler is refused with a disposed handle, while a null
    // predicate is logged and lets values through, so the 5 arrives.
    auto all = subject.AsObservable().Where(nullptr).Subscribe(Into("all"));
    subject.OnNext(5);
    EXPECT_EQ(log.Count(LogLevel::Error, "Observable: Subscribe without a handler"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Observable: Where without a predicate"), 1);
    EXPECT_EQ(seen, Seen({"all:5"}));
}

}  // namespace
