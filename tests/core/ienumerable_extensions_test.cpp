/*
 * Checks the sequence helpers: random picks, weighted picks, neighbours, shuffling, averages and
 * generated ranges. Many tests predict a random result by seeding the shared generator, making the
 * same draws by hand, seeding again and calling the helper. They therefore fix the number and
 * order of draws as well as the outcome. Other tests count results over many draws and allow a
 * margin of several standard deviations.
 */
#include "core/ienumerable_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace {

namespace E = Lumoworks::IEnumerableExtensions;
using engine::Color;
using engine::Random;
using engine::Vector2;

class IEnumerableExtensionsTest : public ::testing::Test {
  protected:
    // The generator is global, so without this seed the counts would depend on which tests ran
    // before.
    void SetUp() override { Random::InitState(1234); }
};

// Equal states before and after prove that no draw was spent, so an empty pick doesn't shift the
// random results that follow it.
TEST_F(IEnumerableExtensionsTest, GetRandomOfNothingGivesTheDefaultWithoutDrawing) {
    int a = 1;
    std::vector<int*> pointers{&a};
    auto before = Random::GetState();
    EXPECT_EQ(E::GetRandom(std::vector<int*>{}), nullptr);
    EXPECT_EQ(E::GetRandom(pointers, [](int*) { return false; }), nullptr);
    EXPECT_EQ(E::GetRandom(std::vector<Vector2>{}), Vector2::zero());
    Color none = E::GetRandom(std::vector<Color>{});
    EXPECT_EQ(none, Color::clear());
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(IEnumerableExtensionsTest, GetRandomDrawsUniformlyAmongThePassingElements) {
    EXPECT_EQ(E::GetRandom(std::vector<std::string>{"only"}), "only");
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[E::GetRandom(list, [](int v) { return v % 2 == 0; })];
    // Three keys mean that no odd number came through. The check must come first, because
    // counts[even] below would add a missing key.
    ASSERT_EQ(counts.size(), 3u);
    for (int even : {2, 4, 6})
        EXPECT_NEAR(counts[even], 2000, 200) << even;
}

// The number of trials limits the search. With none, or with an empty list, the result is the
// default, 0.
TEST_F(IEnumerableExtensionsTest, GetRandomDistinctTriesUntilItFindsAnUnselectedElement) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(E::GetRandomDistinct(std::vector<int>{}, {1}, 10), 0);
    EXPECT_EQ(E::GetRandomDistinct(list, {}, 0), 0);
    // A draw misses 3 two times in three, so 100 misses in a row have a chance of about 2.5e-18.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(E::GetRandomDistinct(list, {1, 2}, 100), 3);
    // When every draw was selected, the last draw comes back.
    int drawn = E::GetRandomDistinct(list, {1, 2, 3}, 5);
    EXPECT_TRUE(drawn >= 1 && drawn <= 3);
    // With one trial it is a single draw, selected or not.
    Random::InitState(99);
    // For integers the upper bound of Range is left out, so 0 to 3 gives just the valid positions
    // 0, 1 and 2.
    int expected = list[static_cast<size_t>(Random::Range(0, 3))];
    Random::InitState(99);
    EXPECT_EQ(E::GetRandomDistinct(list, {expected}, 1), expected);
}

// The pick is turned into a position by equality, so a draw of the second 'a' also gives 0 and
// never 2. Duplicates can't be told apart this way.
TEST_F(IEnumerableExtensionsTest, GetRandomIndexIsThePositionOfTheFirstEqualElement) {
    std::vector<char> list{'a', 'b', 'a', 'c'};
    EXPECT_EQ(E::GetRandomIndex(list, [](char c) { return c == 'z'; }), -1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(E::GetRandomIndex(list, [](char c) { return c == 'a'; }), 0);
    EXPECT_EQ(E::GetRandomIndex(list, [](char c) { return c == 'c'; }), 3);
}

// The index that the walk over the running sums gives for a drawn r.
int ExpectedPriorityIndex(const std::vector<int>& weights, int r) {
    // With weights {2, 0, 3} the sums are 2, 2 and 5: r = 2 gives index 0 and r = 3 gives index 2.
    // The comparison includes equality, so r = 0 stops at the first element even when its weight
    // is 0.
    int running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(IEnumerableExtensionsTest, GetPriorityRandomIndexWalksTheRunningSumsToADrawInZeroToSum) {
    const std::vector<std::vector<int>> weightSets = {{2, 0, 3}, {0, 5}, {1}, {4, 4, 4, 0}};
    for (const auto& weights : weightSets) {
        int sum = 0;
        for (int w : weights)
            sum += w;
        for (int seed = 0; seed < 200; ++seed) {
            Random::InitState(seed);
            // The upper bound is left out, so sum + 1 is needed to let r reach the sum itself.
            int r = Random::Range(0, sum + 1);
            Random::InitState(seed);
            EXPECT_EQ(E::GetPriorityRandomIndex(weights), ExpectedPriorityIndex(weights, r))
                << "seed " << seed;
        }
    }
    EXPECT_EQ(E::GetPriorityRandomIndex({}), -1);
    EXPECT_EQ(E::GetPriorityRandomIndex({-1, -2}), -1);
}

// There are sum + 1 possible draws, and the first element wins its weight plus one of them.
TEST_F(IEnumerableExtensionsTest, GetPriorityRandomIndexFavoursTheFirstByOne) {
    // Weights [0, 5]: the first wins only r = 0, one draw in six.
    int first = 0;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i)
        if (E::GetPriorityRandomIndex({0, 5}) == 0) ++first;
    // The expected count is 10000 and the margin 600, against a standard deviation of about 91.
    EXPECT_NEAR(first, draws / 6, draws / 100);

    // A zero weight after the first is never chosen.
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(E::GetPriorityRandomIndex({3, 0, 2}), 1);
}

// The filter has to run before the weighing. The sums over "always" and "skipped" are 10 and 10,
// so each draw from 0 to 10 stops at the first, whereas "never" at the front would have won the
// draw of 0.
TEST_F(IEnumerableExtensionsTest, GetRandomPriorityPicksByTheWeightsOfThePassingElements) {
    std::vector<std::string> names{"never", "always", "skipped"};
    auto weight = [](const std::string& n) { return n == "always" ? 10 : 0; };
    auto notFirst = [](const std::string& n) { return n != "never"; };
    // Over the passing elements "always" comes first, so it wins every draw.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(E::GetRandomPriority(names, notFirst, weight), "always");
    // Negative weights select nothing, and the result is a default string, as it is for an empty
    // list.
    EXPECT_EQ(E::GetRandomPriority(names, [](const std::string&) { return -1; }), "");
    EXPECT_EQ(E::GetRandomPriority(std::vector<std::string>{}, weight), "");
}

// One row for both directions. Where there is no neighbour, the expected value is a
// default-constructed string.
struct WalkCase {
    const char* name;
    std::vector<std::string> source;
    std::string current;
    bool loop;
    std::string next, previous;
};

class NeighbourWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(NeighbourWalkTest, NextAndPrevious) {
    const WalkCase& c = GetParam();
    EXPECT_EQ(E::GetNext(c.source, c.current, c.loop), c.next);
    EXPECT_EQ(E::GetPrevious(c.source, c.current, c.loop), c.previous);
}

// Looping matters only at the two ends. A current element that isn't in the list has no next, even
// when looping, but its previous is the last element. With repeats, the first match is the one
// whose neighbours count. The row names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourWalkTest,
    ::testing::Values(WalkCase{"MiddleNoLoop", {"A", "B", "C"}, "B", false, "C", "A"},
                      WalkCase{"LastNoLoop", {"A", "B", "C"}, "C", false, "", "B"},
                      WalkCase{"LastLoop", {"A", "B", "C"}, "C", true, "A", "B"},
                      WalkCase{"FirstNoLoop", {"A", "B", "C"}, "A", false, "B", ""},
                      WalkCase{"FirstLoop", {"A", "B", "C"}, "A", true, "B", "C"},
                      WalkCase{"AbsentNoLoop", {"A", "B", "C"}, "X", false, "", "C"},
                      WalkCase{"AbsentLoop", {"A", "B", "C"}, "X", true, "", "C"},
                      WalkCase{"Empty", {}, "A", true, "", ""},
                      WalkCase{"OneLoop", {"A"}, "A", true, "A", "A"},
                      WalkCase{"RepeatedTakesTheFirst", {"A", "B", "A", "C"}, "A", false, "B", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters here: 3 stays ahead of 1 because it was seen first, so sorting to find
// duplicates would fail.
TEST_F(IEnumerableExtensionsTest, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
    EXPECT_EQ(E::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1, 3}), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(E::RemoveDuplicates(std::vector<int>{}).empty());
}

TEST_F(IEnumerableExtensionsTest, ShuffleOfFewerThanTwoDrawsNothing) {
    auto before = Random::GetState();
    std::vector<int> one{7};
    E::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> none;
    E::Shuffle(none);
    EXPECT_EQ(Random::GetState(), before);
}

// The hand-made shuffle draws a position among the first n elements and swaps it with the last of
// them, then shortens the range. Eight elements take seven draws. The final state is compared too,
// so an extra draw fails even if the order is right.
TEST_F(IEnumerableExtensionsTest, ShuffleSwapsEachTailWithADrawnPosition) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> expected = list;
    Random::InitState(42);
    for (int n = static_cast<int>(expected.size()); n > 1;) {
        int j = Random::Range(0, n);
        --n;
        std::swap(expected[static_cast<size_t>(j)], expected[static_cast<size_t>(n)]);
    }
    auto after = Random::GetState();
    Random::InitState(42);
    E::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Random::GetState(), after);
}

// Three elements have 6 orders, 1000 expected for each, with a standard deviation of about 29. A
// shuffle that drew from the full length at each step would favour some orders.
TEST_F(IEnumerableExtensionsTest, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3};
        E::Shuffle(list);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 150);
}

// Too large a count gives the whole list, and zero or less gives an empty one.
TEST_F(IEnumerableExtensionsTest, TakeLast) {
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(E::TakeLast(list, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(E::TakeLast(list, 9), list);
    EXPECT_TRUE(E::TakeLast(list, 0).empty());
    EXPECT_TRUE(E::TakeLast(list, -3).empty());
}

// The integers 1 and 2 must give 1.5, so the division can't be done in ints. An empty list gives 0
// where a plain division would give NaN.
TEST_F(IEnumerableExtensionsTest, AverageOfIntegersAndFloats) {
    EXPECT_FLOAT_EQ(E::Average(std::vector<int>{1, 2}), 1.5f);
    EXPECT_FLOAT_EQ(E::Average(std::vector<float>{0.5f, 1.0f, 3.0f}), 1.5f);
    EXPECT_FLOAT_EQ(E::Average(std::vector<int>{}), 0.0f);
    EXPECT_FLOAT_EQ(E::Average(std::vector<float>{}), 0.0f);
}

// The float range includes both ends, but the integer range leaves out the upper one: 3 to 6 gives
// 3, 4 and 5. A negative count gives an empty sequence.
TEST_F(IEnumerableExtensionsTest, RandomSequencesKeepTheirRanges) {
    auto floats = E::RandomFloatIEnumerable(500, -1.0f, 1.0f);
    ASSERT_EQ(floats.size(), 500u);
    for (float f : floats) {
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    auto ints = E::RandomIntIEnumerable(500, 3, 6);
    ASSERT_EQ(ints.size(), 500u);
    EXPECT_EQ(*std::min_element(ints.begin(), ints.end()), 3);
    EXPECT_EQ(*std::max_element(ints.begin(), ints.end()), 5);
    EXPECT_TRUE(E::RandomIntIEnumerable(-2, 0, 5).empty());
}

}  // namespace
