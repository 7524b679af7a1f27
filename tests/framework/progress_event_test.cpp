// The progress bus: listeners may come and go from other threads while it is raised.

#include "framework/progress_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/world_fixture.h"

namespace {

using Lumoworks::Framework::ProgressEvent;

class ProgressEventTest : public testsupport::WorldTest {};

TEST_F(ProgressEventTest, ListenersComeAndGoFromOtherThreadsWhileItIsRaised) {
    std::atomic<int> calls = 0;
    // Stays subscribed for the whole test, so its count tells whether a raise was lost or
    // delivered twice while the other listeners changed.
    auto steady = ProgressEvent::AddListener(ProgressEvent::Progress([&](float) { ++calls; }));
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    // Four threads add and remove both kinds of listener without pause, while this thread raises
    // both events.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            while (!stop) {
                auto progress = ProgressEvent::AddListener(ProgressEvent::Progress([](float) {}));
                auto scene = ProgressEvent::AddListener(
                    ProgressEvent::SceneProgress([](const engine::AsyncOperationPtr&) {}));
                ProgressEvent::RemoveListener(progress);
                ProgressEvent::RemoveListener(scene);
            }
        });
    for (int i = 0; i < 2000; ++i) {
        ProgressEvent::Invoke(0.1f);
        ProgressEvent::Invoke(engine::AsyncOperationPtr());
    }
    // Must come before the joins, since the workers loop until they see it.
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(calls, 2000);
    // The steady listener is the one left; each worker finishes its round of removals before it
    // looks at stop again.
    EXPECT_EQ(ProgressEvent::Instance().OnProgress.Count(), 1);
    EXPECT_EQ(ProgressEvent::Instance().OnSceneProgress.Count(), 0);
    // The event instance is shared and this listener refers to a local counter, so it must be gone
    // before the test returns.
    ProgressEvent::RemoveListener(steady);
}

TEST_F(ProgressEventTest, AListenerMayLeaveWhileRaised) {
    int calls = 0;
    // Declared ahead of the listener, which captures it by reference. AddListener has returned and
    // filled it in before the first raise, so the listener removes itself with a valid token, and
    // the second raise does not reach it.
    ProgressEvent::ProgressToken token;
    token = ProgressEvent::AddListener(ProgressEvent::Progress([&](float) {
        ++calls;
        ProgressEvent::RemoveListener(token);
    }));
    ProgressEvent::Invoke(0.2f);
    ProgressEvent::Invoke(0.2f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
