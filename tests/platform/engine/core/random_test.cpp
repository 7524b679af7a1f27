/*
 * Checks the random generator for repeatable sequences, range limits and well-formed unit values
 * and shapes. The static calls share one global state, so each test sets a seed or a full state
 * first and doesn't depend on the test before it. Limits are checked by drawing many values, and
 * one test sets the state by hand to reach the highest unit value, which sampling would hardly
 * hit.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

// Mixes three kinds of draw, 3 * n values in all, so comparing two results covers integers, unit
// values and float ranges in one sequence.
std::vector<float> Draw(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::value());
        out.push_back(Random::Range(-5.0f, 5.0f));
    }
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    auto first = Draw(50);
    Random::InitState(1234);
    EXPECT_EQ(Draw(50), first);
    Random::InitState(1235);
    EXPECT_NE(Draw(50), first);
    // Of 150 values more than 100 must differ, which leaves room for repeated integers but not for
    // a stuck generator.
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 100u);
    Random::InitState(0);  // a zero seed still moves
    auto zero = Draw(10);
    EXPECT_GT(std::set<float>(zero.begin(), zero.end()).size(), 10u);
}

TEST(RandomTest, SavedStateResumesTheSequence) {
    Random::InitState(42);
    Draw(7);
    Random::State saved = Random::GetState();
    auto expected = Draw(20);
    // Moves the state on, so that SetState has something to undo.
    Draw(3);
    Random::SetState(saved);
    EXPECT_EQ(Random::GetState(), saved);
    EXPECT_EQ(Draw(20), expected);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    struct Case {
        int min, max;
    };
    Random::InitState(7);
    // {10, 11} and {-1, 0} hold one value each. INT_MIN to INT_MAX is wider than an int can count,
    // so a width computed in int would overflow.
    for (Case c : {Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{INT_MIN, INT_MAX}, Case{-1, 0}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // long long keeps the subtraction from overflowing for the full range. Small ranges must
        // show each of their values: {-3, 3} gives -3 to 2, six in all.
        if (c.max - static_cast<long long>(c.min) <= 6) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesTheLowerBound) {
    Random::InitState(7);
    Random::State before = Random::GetState();
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-2, -2), -2);
    // An empty range takes no draw, so the sequence after it is unchanged.
    EXPECT_EQ(Random::GetState(), before);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float min, max;
    };
    Random::InitState(99);
    // Among the cases are an equal pair, a reversed pair and 1e6 to 1e6 + 1, where neighbouring
    // floats are 0.0625 apart and rounding could step over an end.
    const Case cases[] = {{0, 1}, {-1, 1},      {0.1f, 0.3f},    {-0.7f, -0.2f},  {1e6f, 1e6f + 1},
                          {3, 3}, {0.3f, 0.1f}, {-1e-8f, 1e-8f}, {100.1f, 100.3f}};
    for (Case c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsWhenTheUnitValueIsOne) {
    // With s0 = 0 and s3 = 0x7FFFF0 the next draw has its low 23 bits set: a unit value of 1.
    const Random::State top{0, 1, 2, 0x7FFFF0};
    Random::SetState(top);
    EXPECT_EQ(Random::value(), 1.0f);
    const std::pair<float, float> ranges[] = {
        {-165.955994f, 994.369629f}, {-814.398376f, 384.645264f}, {820.896729f, -468.906677f}};
    for (auto [min, max] : ranges) {
        // The draw before moved the state on, so each case sets it back to get the unit value 1
        // again.
        Random::SetState(top);
        float v = Random::Range(min, max);
        EXPECT_GE(v, std::min(min, max));
        EXPECT_LE(v, std::max(min, max));
        // Computing min + (max - min) in floats can land beside max. The result must be max
        // itself, also for the last pair, whose bounds are reversed.
        EXPECT_EQ(v, max);
    }
}

TEST(RandomTest, UnitValuesAndShapes) {
    Random::InitState(5);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-4f);
    }
    // In 5000 draws a value from the lowest and the highest hundredth is practically certain, so a
    // generator that misses either end shows up here.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, OwnGeneratorLeavesTheGlobalSequenceAlone) {
    Random::InitState(3);
    Random::State before = Random::GetState();
    Random::Generator a(11), b(11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 100), b.Range(0, 100));
    EXPECT_EQ(Random::GetState(), before);
}

}  // namespace
