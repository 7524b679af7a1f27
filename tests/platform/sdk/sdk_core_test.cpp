// The stand-ins' common ground: their script, their record, when their answers come, and their
// own generator.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "sdk/record.h"
#include "sdk/rng.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using engine::World;

class SdkCoreTest : public testsupport::WorldTest {};

TEST_F(SdkCoreTest, ScriptValuesFallBackToTheirDefaults) {
    sdk::Script::Set(
        {{"seed", 9}, {"mediation", {{"initDelay", 2.5}, {"fill", "yes"}}}, {"bidding", 3}});
    EXPECT_EQ(sdk::Script::Value("mediation", "initDelay", 0.0), 2.5);
    // The text "yes" is not converted to a boolean; the default passed in is returned.
    EXPECT_EQ(sdk::Script::Value("mediation", "fill", true), true) << "a value of another kind";
    EXPECT_EQ(sdk::Script::Value("mediation", "missing", 4), 4);
    EXPECT_TRUE(sdk::Script::Section("bidding").empty()) << "a section that is no object";
    EXPECT_EQ(sdk::Script::Seed(), 9u);

    const std::string path = engine::files::Join(dataDir(), "script.json");
    // The file is valid JSON but holds a list, not an object, so loading fails. The script set
    // before does not survive the failure: the seed is back at its default 1, not 9.
    ASSERT_TRUE(engine::files::WriteAtomic(path, "[1, 2]"));
    EXPECT_FALSE(sdk::Script::Load(path));
    EXPECT_EQ(sdk::Script::Seed(), 1u);
    World::Reset();
    EXPECT_TRUE(sdk::Script::Section("mediation").empty());
}

TEST_F(SdkCoreTest, AValueThatDoesNotFitItsKeyIsRefusedByNameAndTheDefaultIsUsed) {
    using nlohmann::json;
    // Each value read with the default of the case's type; `fits` says whether it is taken.
    struct Case {
        json value;
        // Reads the given key and compares with the expected value. For a refused case the
        // expected value is the default itself, so one check serves both outcomes.
        std::function<bool(const std::string&)> readsItOrTheDefault;
        bool fits;
    };
    // The readers differ in the type of the default they pass (5, 5.0f, 5.0, true, a list), and
    // that type decides which script values are taken.
    auto readInt = [](int expected) {
        return [expected](const std::string& key) {
            return sdk::Script::Value("ratingPrompt", key, 5) == expected;
        };
    };
    auto readFloat = [](float expected) {
        return [expected](const std::string& key) {
            return sdk::Script::Value("ratingPrompt", key, 5.0f) == expected;
        };
    };
    auto readDouble = [](double expected) {
        return [expected](const std::string& key) {
            return sdk::Script::Value("ratingPrompt", key, 5.0) == expected;
        };
    };
    auto readBool = [](bool expected) {
        return [expected](const std::string& key) {
            return sdk::Script::Value("ratingPrompt", key, true) == expected;
        };
    };
    auto readList = [](json expected) {
        return [expected](const std::string& key) {
            return sdk::Script::Value("ratingPrompt", key, json::array()) == expected;
        };
    };
    // The integer cases sit on the edges: 2147483647 is taken, one more is refused, and so is one
    // below the minimum. The largest uint64 would turn into -1 if it were simply cast. Kind counts
    // as well as size: 2.0 is refused as an int though it is whole, while the integer -3 is taken
    // as a float. 1e39 exceeds the float range of about 3.4e38, yet 1e300 fits a double.
    const std::vector<Case> cases = {
        {1e300, readInt(5), false},
        {2147483647, readInt(2147483647), true},
        {2147483648LL, readInt(5), false},
        {-2147483649LL, readInt(5), false},
        {std::numeric_limits<uint64_t>::max(), readInt(5), false},
        {2.5, readInt(5), false},
        {2.0, readInt(5), false},
        {"3", readInt(5), false},
        {1e39, readFloat(5), false},
        {-3, readFloat(-3), true},
        {1e300, readDouble(1e300), true},
        {true, readDouble(5), false},
        {0, readBool(true), false},
        {json::array({"fail"}), readList(json::array({"fail"})), true},
        {"fail", readList(json::array()), false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.value.dump());
        // A key of its own ties the warning counted below to this case.
        const std::string key = "key" + std::to_string(i);
        sdk::Script::Set({{"ratingPrompt", {{key, c.value}}}});
        // Opened right before the read, since it is the read that warns.
        engine::LogCapture capture;
        EXPECT_TRUE(c.readsItOrTheDefault(key));
        EXPECT_EQ(
            capture.Count(engine::LogLevel::Warning, "SDK script: ratingPrompt." + key + " = "),
            c.fits ? 0 : 1);
    }
}

TEST_F(SdkCoreTest, ASeedOutOfRangeIsRefusedAndTheDefaultIsUsed) {
    // This is 2^32, one past the largest 32-bit unsigned value. Cut down to 32 bits it would
    // silently become 0, so the default 1 shows that it was refused.
    sdk::Script::Set({{"seed", 4294967296LL}});
    engine::LogCapture capture;
    EXPECT_EQ(sdk::Script::Seed(), 1u);
    EXPECT_TRUE(capture.Contains("SDK script: seed = 4294967296 is of another kind"));
}

TEST_F(SdkCoreTest, TheRecordKeepsEveryCallInOrderInMemoryAndAsJsonLines) {
    sdk::Record::Write("mediation", "Initialize", {{"adUnits", 3}});
    // Joined before the next write, so that the call from the other thread has a fixed place in
    // the order.
    std::thread other([] { sdk::Record::Write("mediation", "ImpressionData"); });
    other.join();
    sdk::Record::Write("attribution", "TrackEvent", {{"event", "level_5"}});
    // Calls() picks out one SDK's lines, whereas the file below holds those of all SDKs together,
    // which makes the attribution call its third line.
    EXPECT_EQ(sdk::Record::Calls("mediation"),
              (std::vector<std::string>{"Initialize", "ImpressionData"}));
    std::ifstream file(
        engine::files::Join(engine::Application::persistentDataPath(), sdk::Record::kFileName));
    std::vector<nlohmann::json> lines;
    // Every line must be a complete JSON object by itself; a broken one makes parse() throw and
    // fails the test.
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
    EXPECT_EQ(lines[0]["adUnits"], 3);
    EXPECT_EQ(lines[2]["sdk"], "attribution");
    EXPECT_TRUE(lines[2].contains("time"));
}

TEST_F(SdkCoreTest, TheRecordKeepsThisRunsCallsAndTheLastRunsAside) {
    const std::string file = engine::files::Join(dataDir(), sdk::Record::kFileName);
    const std::string previous = engine::files::Join(dataDir(), sdk::Record::kPreviousFileName);
    // Stands for a record left by an earlier run, so it has to exist before the first write. That
    // write moves it aside whole instead of appending to it.
    ASSERT_TRUE(engine::files::WriteAtomic(file, "{\"call\":\"LastRun\"}\n"));
    sdk::Record::Write("mediation", "Initialize");
    EXPECT_EQ(sdk::Record::Calls("mediation"), std::vector<std::string>{"Initialize"});
    EXPECT_EQ(engine::files::Read(previous).value_or(""), "{\"call\":\"LastRun\"}\n");
    // The reset hides the earlier world's lines from Calls(), but the next write does not set the
    // file aside again. Otherwise the previous file would now hold this run's "Initialize" and the
    // last run's record would be gone.
    World::Reset();
    sdk::Record::Write("mediation", "Load");
    EXPECT_EQ(sdk::Record::Calls("mediation"), std::vector<std::string>{"Load"})
        << "a later world of the run reads its own lines";
    EXPECT_EQ(engine::files::Read(previous).value_or(""), "{\"call\":\"LastRun\"}\n")
        << "and goes on in the run's file";

    // A file that grows past its bound is set aside too: the record stays bounded.
    const std::string big(64 * 1024, 'x');
    // The division gives how many payloads fit within the bound, and two more are sure to cross
    // it. With a bound of 1 MiB, for example, 16 would fit and 18 be written.
    const int lines = static_cast<int>(sdk::Record::kMaxBytes / big.size()) + 2;
    for (int i = 0; i < lines; ++i)
        sdk::Record::Write("mediation", "Impression", {{"data", big}});
    std::error_code error;
    EXPECT_LE(std::filesystem::file_size(file, error), sdk::Record::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(previous, error), sdk::Record::kMaxBytes);
    // Crossing the bound costs the oldest lines: Calls() returns fewer than were written.
    EXPECT_LT(sdk::Record::Calls("mediation").size(), static_cast<size_t>(lines));
}

TEST_F(SdkCoreTest, AnswersComeOnTheMainThreadInTimeOrderOnUnscaledTime) {
    std::vector<std::string> order;
    // Scheduled out of order on purpose: the order of running must follow the due time, and for
    // the two equal times the order of scheduling.
    sdk::Scheduler::After(0.5, [&] { order.push_back("late"); });
    sdk::Scheduler::After(0.1, [&] { order.push_back("early"); });
    sdk::Scheduler::After(0.1, [&] { order.push_back("early, second"); });
    sdk::Scheduler::After(0, [&] { order.push_back("next frame"); });
    // Scaled time stands still from here on, so answers that waited for it would never come.
    engine::Time::SetTimeScale(0);
    // The clock goes to 0.05, then 0.15, 0.45 and 0.75. The zero delay is due in the first frame,
    // the two 0.1 delays in the second, nothing in the third, and the 0.5 delay in the fourth.
    World::Step(0.05f);
    EXPECT_EQ(order, std::vector<std::string>{"next frame"});
    World::Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"next frame", "early", "early, second"}));
    World::Step(0.3f);
    EXPECT_EQ(order.size(), 3u);
    World::Step(0.3f);
    EXPECT_EQ(order.back(), "late");
}

TEST_F(SdkCoreTest, BackgroundWorkPostsItsAnswerToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the worker thread writes it; the other flag is meant to be written on the
    // main thread.
    std::atomic<bool> ranOffMain{false};
    bool answeredOnMain = false;
    sdk::Scheduler::InBackground([&] {
        ranOffMain = std::this_thread::get_id() != mainThread;
        sdk::Scheduler::Post([&] { answeredOnMain = std::this_thread::get_id() == mainThread; });
    });
    // Waits for the background work, after which the first flag is settled. The posted answer is
    // still pending then, as it takes a frame to deliver it.
    sdk::Scheduler::DrainBackground();
    EXPECT_TRUE(ranOffMain);
    EXPECT_FALSE(answeredOnMain);
    World::Step();
    EXPECT_TRUE(answeredOnMain);
}

TEST_F(SdkCoreTest, AWorldResetDropsPendingAnswers) {
    bool ran = false;
    // Both ways of queueing are covered, a delayed answer and a posted one; the reset must drop
    // the two alike.
    sdk::Scheduler::After(0.1, [&] { ran = true; });
    sdk::Scheduler::Post([&] { ran = true; });
    World::Reset();
    EXPECT_EQ(sdk::Scheduler::pending(), 0);
    World::RunFrames(20);
    EXPECT_FALSE(ran);
}

TEST_F(SdkCoreTest, TheGeneratorRepeatsPerSeedAndNameAndStaysInRange) {
    // The first two share seed and name and must agree draw by draw. The third has the same seed
    // under another name, so a difference can come only from the name.
    sdk::Rng a(7, "mediation"), b(7, "mediation"), c(7, "bidding");
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        // The integer range excludes its upper end, giving 3 to 8; the check on doubles below
        // allows the upper end.
        EXPECT_LT(x, 9);
        // Single draws may coincide, with just six possible values, so one difference within the
        // hundred rounds is enough.
        differs |= x != c.Range(3, 9);
        double d = a.Range(0.5, 1.5);
        // The value is thrown away, but the draw keeps this generator in step with the first;
        // without it the integers of the next round would no longer match.
        b.Range(0.5, 1.5);
        EXPECT_GE(d, 0.5);
        EXPECT_LE(d, 1.5);
    }
    EXPECT_TRUE(differs);
    // An empty range gives back its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
