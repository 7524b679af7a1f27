/*
 * Steps the world by chosen frame times and checks the ring of rates that the counter keeps. Each
 * counted frame writes one whole number of frames per second at the index and moves it on, and the
 * average, highest and lowest are taken over the entire ring, unfilled places included. A change
 * of range takes effect on a later step, not at the assignment.
 */
#include "core/fps_counter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::FPSCounter;

constexpr int kMax = std::numeric_limits<int>::max();

class FPSCounterTest : public testsupport::WorldTest {};

// Durations of powers of two, so that 1 / duration is exact.
TEST_F(FPSCounterTest, MeasuresTheRingOfRecentFrames) {
    struct Case {
        const char* name;
        int frameRange;
        std::vector<float> durations;
        std::vector<int> buffer;
        int index;
        int average, highest, lowest;
    };
    // Wrapping: the fifth frame, 0.5 s or 2 a second, overwrites place 0, and 162 / 4 = 40.5 is
    // cut to 40. A frame of no time neither divides by zero nor moves the index. In the capped
    // case the two entries add up to more than an int holds, so the sum needs a wider type.
    const std::vector<Case> cases = {
        {"empty entries count as 0", 4, {1 / 64.f, 1 / 64.f}, {64, 64, 0, 0}, 2, 32, 64, 0},
        {"the index wraps",
         4,
         {1 / 64.f, 1 / 64.f, 1 / 32.f, 1 / 64.f, 0.5f},
         {2, 64, 32, 64},
         1,
         40,
         64,
         2},
        {"the average is truncated", 3, {1 / 64.f, 1 / 32.f, 1 / 2.f}, {64, 32, 2}, 0, 32, 64, 2},
        {"a frame of no time is left out",
         4,
         {1 / 64.f, 0.0f, 1 / 32.f},
         {64, 32, 0, 0},
         2,
         24,
         64,
         0},
        {"a range of 0 becomes 1", 0, {1 / 8.f, 1 / 16.f}, {16}, 0, 16, 16, 16},
        {"a negative range becomes 1", -3, {1 / 8.f}, {8}, 0, 8, 8, 8},
        {"a rate beyond an integer is capped",
         2,
         {1e-30f, 1e-30f},
         {kMax, kMax},
         0,
         kMax,
         kMax,
         kMax},
        {"slower than one a second is 0", 2, {2.0f, 1 / 4.f}, {0, 4}, 0, 2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        auto* counter = engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
        // The range is set after the component is added but before any frame, and the ring must
        // still get this size.
        counter->frameRange = c.frameRange;
        for (float duration : c.durations)
            engine::World::Step(duration);
        EXPECT_EQ(counter->fpsBuffer, c.buffer);
        EXPECT_EQ(counter->fpsBufferIndex, c.index);
        EXPECT_EQ(counter->AverageFPS(), c.average);
        EXPECT_EQ(counter->HighestFPS(), c.highest);
        EXPECT_EQ(counter->LowestFPS(), c.lowest);
    }
}

TEST_F(FPSCounterTest, ANewRangeStartsAFreshRing) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
    for (int i = 0; i < 60; ++i)
        engine::World::Step(1 / 64.f);
    EXPECT_EQ(counter->AverageFPS(), 64);
    // No range was set, so this is the default of 60.
    EXPECT_EQ(counter->fpsBuffer.size(), 60u);
    counter->frameRange = 2;
    engine::World::Step(1 / 32.f);
    // The old entries of 64 are gone, so the average is (32 + 0) / 2 = 16.
    EXPECT_EQ(counter->fpsBuffer, (std::vector<int>{32, 0}));
    EXPECT_EQ(counter->AverageFPS(), 16);
}

}  // namespace
