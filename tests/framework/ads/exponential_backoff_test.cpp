// The retry runner: its delays in game time, the reset after a success, and its instance.

#include "framework/ads/exponential_backoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ads_fixture.h"
#include "engine/core/game_object.h"

namespace {

using Lumoworks::Framework::Ads::ExpBackoff;
using Lumoworks::Framework::Ads::ExponentialBackoff;

// Drives back-offs by hand and compares the game time at which their callbacks arrive.
// CreateExpBackoff ties a callback to a log name, Start takes the next delay in the sequence, and
// the waits run on a shared ExponentialBackoff component in the world. Time passes only while
// frames run, so each test starts a wait and then moves the world on.
class ExponentialBackoffTest : public adstest::AdsTest {
  protected:
    // Starts the back-off again after each callback, as a unit whose loads keep failing does,
    // and returns the game time waited before each call.
    static std::vector<double> FailingLoads(ExpBackoff& backoff, std::vector<double>& calls,
                                            size_t count) {
        std::vector<double> waits;
        double last = engine::Time::timeAsDouble();
        for (size_t i = 0; i < count; ++i) {
            backoff.Start();
            // The callback is expected to append to calls, which must be empty at the start, since
            // entry i belongs to the i-th wait. If the wait never ends, the list returned is short
            // and the caller's comparison fails.
            if (!engine::World::RunUntil([&] { return calls.size() > i; })) break;
            waits.push_back(calls[i] - last);
            last = calls[i];
        }
        return waits;
    }

    // A wait ends on a frame, slightly after it is due, so 1.02 s has to count as 1.
    static void Round(std::vector<double>& values) {
        for (double& v : values)
            v = std::round(v * 10) / 10;
    }
};

TEST_F(ExponentialBackoffTest, FailuresWaitZeroOneTwoFourEightSixteenThenSixteenEachTime) {
    std::vector<double> calls;
    auto backoff = ExponentialBackoff::CreateExpBackoff(
        [&] { calls.push_back(engine::Time::timeAsDouble()); }, "Test");
    std::vector<double> waits = FailingLoads(*backoff, calls, 8);
    Round(waits);
    EXPECT_EQ(waits, (std::vector<double>{0, 1, 2, 4, 8, 16, 16, 16}));
    EXPECT_TRUE(Logged(ExpBackoff::TAG, "Test will wait: 16 seconds before callback"));
    EXPECT_TRUE(Logged(ExpBackoff::TAG, "Test calling callback..."));

    backoff->Reset();
    // FailingLoads counts from index 0, so old entries would make it return before any callback.
    calls.clear();
    waits = FailingLoads(*backoff, calls, 3);
    Round(waits);
    EXPECT_EQ(waits, (std::vector<double>{0, 1, 2})) << "a success starts the sequence again";
}

TEST_F(ExponentialBackoffTest, AStartDuringAWaitIsIgnoredAndStopCancelsTheWait) {
    int calls = 0;
    auto backoff = ExponentialBackoff::CreateExpBackoff([&] { ++calls; }, "Test");
    backoff->Start();
    EXPECT_EQ(calls, 1);
    // The first start has delay 0 and calls back at once. This one takes the 1 s delay, and the
    // next start arrives during that wait.
    backoff->Start();
    EXPECT_TRUE(backoff->isWaiting());
    backoff->Start();
    RunSeconds(1.1);
    EXPECT_EQ(calls, 2) << "one wait, one callback";
    backoff->Start();
    backoff->Stop();
    // The cancelled wait was the 2 s one, so 3 s would have shown its callback.
    RunSeconds(3);
    EXPECT_EQ(calls, 2);
    // Starts with delays 0, 1 and 2 moved the index to 3 and the ignored start did not, so the
    // next wait would be 4 s.
    EXPECT_EQ(backoff->currentDelayIndex(), 3) << "a stop keeps the sequence's place";
}

TEST_F(ExponentialBackoffTest, WaitsAreGameTimeAndEndWithTheBackoff) {
    int calls = 0;
    auto backoff = ExponentialBackoff::CreateExpBackoff([&] { ++calls; }, "Test");
    backoff->Start();
    engine::Time::SetTimeScale(0.5f);
    backoff->Start();
    // RunSeconds counts unscaled time: 1.5 s is 0.75 s of game time, and 0.6 s more makes 1.05 s,
    // just past the 1 s wait.
    RunSeconds(1.5);
    EXPECT_EQ(calls, 1) << "1 s of game time takes 2 s at half speed";
    RunSeconds(0.6);
    EXPECT_EQ(calls, 2);

    backoff->Start();
    backoff.reset();
    RunSeconds(10);
    EXPECT_EQ(calls, 2) << "a back-off that is gone never calls back";
}

TEST_F(ExponentialBackoffTest, TheInstanceIsCreatedOnDemandAndReplacedAfterItIsGone) {
    ExponentialBackoff& first = ExponentialBackoff::Instance();
    EXPECT_EQ(&ExponentialBackoff::Instance(), &first);
    int calls = 0;
    auto backoff = ExponentialBackoff::CreateExpBackoff([&] { ++calls; }, "Test");
    backoff->Start();
    backoff->Start();
    engine::Destroy(first.gameObject());
    // The destruction takes effect during this step, after which the reference first must not be
    // used.
    engine::World::Step();
    EXPECT_FALSE(backoff->isWaiting()) << "its waits end with it";
    backoff->Start();
    EXPECT_NE(engine::FindObjectOfType<ExponentialBackoff>(), nullptr);
    // The lost 1 s wait still used its place in the sequence, so this one lasts 2 s.
    RunSeconds(2.1);
    EXPECT_EQ(calls, 2) << "the next wait runs on a new instance";
}

}  // namespace
