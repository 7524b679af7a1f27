/*
 * Runs a simulated world frame by frame and checks when the optimisation service restores, raises,
 * lowers and saves the quality level. The fixture records each level change with the frame it
 * happened on, so an expectation such as {251, 4} pins both the moment and the level. Saved levels
 * and settings are put in place before the service is created, then frames of scripted length feed
 * the FPS counter whose average the service judges.
 */
#include "flow/optimization_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fps_counter.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/quality_settings.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::QualitySettings;
using engine::Time;
using engine::World;
using Lumoworks::FPSCounter;
using Lumoworks::OptimizationService;
using Lumoworks::SaveSystem::SaveService;

const std::string kSavedLevelKey = "Lumo.OptimizationService.CurrentQualityLevel";
// Frame lengths whose rates are exact: well above and well below the default threshold of 45.
constexpr float kFast = 1 / 64.f;
constexpr float kSlow = 1 / 32.f;

class OptimizationServiceTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        changes.clear();
        counter = nullptr;
        log.Clear();
        // Index 3 is "High". The levels are set before subscribing, so choosing the starting level
        // is not recorded as a change.
        QualitySettings::SetLevels(
            {{"Very Low"}, {"Low"}, {"Medium"}, {"High"}, {"Very High"}, {"Ultra"}}, 3);
        QualitySettings::activeQualityLevelChanged().Subscribe([this](int, int level) {
            changes.push_back({Time::frameCount(), level});
        });
        // The frames below are the player's: timed as by the wall clock, with scripted lengths.
        World::UseWallClock(true);
    }

    // A fresh world for the next case of a table.
    void Restart() {
        // GoogleTest runs SetUp and TearDown once per test, so this pair keeps them balanced
        // between cases. The fixture's members are not rebuilt: an edit to framework.settings
        // carries over into the next case unless that case sets it again.
        TearDown();
        SetUp();
    }

    // The counter goes on before the service, so it is already on the object when the service is
    // added.
    OptimizationService* MakeService(bool withCounter = true) {
        auto* go = GameObject::Create("Optimization");
        if (withCounter) counter = go->AddComponent<FPSCounter>();
        return go->AddComponent<OptimizationService>();
    }
    static void Run(int frames, float duration) {
        for (int i = 0; i < frames; ++i)
            World::Step(duration);
    }
    // The default of -1 stands for no saved level, as 0 is a valid one.
    static int SavedLevel() { return SaveService::Get<int32_t>(kSavedLevelKey, -1); }

    struct Change {
        int frame;
        int level;
        bool operator==(const Change&) const = default;
    };

    engine::LogCapture log;
    testsupport::RecordingFrameworkHandler framework;
    FPSCounter* counter = nullptr;
    std::vector<Change> changes;
};

TEST_F(OptimizationServiceTest, StartAppliesTheSavedLevelAndLogsIt) {
    SaveService::Set<int32_t>(kSavedLevelKey, 1);
    auto* service = MakeService();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(service->CurrentQualityLevel(), 1);
    const std::vector<std::string> lines = {"Quality Level set at start...",
                                            "Current Quality Level: Low", "Frames Since Start: 0"};
    int previous = -1;
    for (const std::string& line : lines) {
        const int at = log.IndexOf(line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
}

TEST_F(OptimizationServiceTest, WithoutASavedLevelTheEnginesLevelIsCurrent) {
    auto* service = MakeService();
    EXPECT_EQ(service->CurrentQualityLevel(), 3);
    EXPECT_EQ(SavedLevel(), -1) << "reading saves nothing";
    service->SetCurrentQualityLevel(0);
    EXPECT_EQ(SavedLevel(), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3) << "setting it only saves";
}

TEST_F(OptimizationServiceTest, AGoodRateRaisesOnceWhenTheFirstFramesArePast) {
    auto* service = MakeService();
    Run(250, kFast);
    EXPECT_TRUE(service->ShouldIgnoreOptimization());
    EXPECT_TRUE(changes.empty()) << "the first 250 frames are ignored";
    // Frame 251 is the first one judged: 64 is above 45, so the level goes from 3 to 4. The run
    // goes on to frame 650 to show that further good frames bring no second raise.
    Run(400, kFast);
    EXPECT_EQ(changes, (std::vector<Change>{{251, 4}}));
    EXPECT_EQ(SavedLevel(), 4);
    EXPECT_EQ(log.Count("Quality Level increased..."), 1);
    EXPECT_TRUE(log.Contains("Current Quality Level: Very High"));
}

TEST_F(OptimizationServiceTest, ALoweringAfterTheStartRaiseWaitsForTheInterval) {
    MakeService();
    Run(251, kFast);
    ASSERT_EQ(changes, (std::vector<Change>{{251, 4}}));
    // 60 slow frames fill the ring: the average is at the slow rate 100 frames after the raise.
    Run(100, kSlow);
    EXPECT_EQ(counter->AverageFPS(), 32);
    EXPECT_EQ(changes.size(), 1u);
    // The raise starts a new interval of 300 frames: 251 + 300 = 551, which is just where this run
    // ends (251 + 100 + 200). The next step then falls on 851.
    Run(200, kSlow);
    EXPECT_EQ(changes, (std::vector<Change>{{251, 4}, {551, 3}}));
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(log.Count("Quality Level decreased..."), 1);
    EXPECT_TRUE(log.Contains("Current Quality Level: High"));
    Run(300, kSlow);
    EXPECT_EQ(changes.back(), (Change{851, 2})) << "one step per interval";
}

TEST_F(OptimizationServiceTest, AnAverageAtTheThresholdLowersAndAboveItDoesNot) {
    struct Case {
        int threshold;
        std::vector<Change> changes;
    };
    // The slow rate is 32: at or below the threshold it lowers once the interval since frame 0
    // has passed; above it, the start raises instead.
    const std::vector<Case> cases = {
        {33, {{300, 2}}},
        {32, {{300, 2}}},
        {31, {{251, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        Restart();
        framework.settings.lowFPSThreshold = c.threshold;
        MakeService();
        // 320 frames cover both possible moments, 251 and 300, and stop before another interval
        // could pass.
        Run(320, kSlow);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(OptimizationServiceTest, TheLevelStaysWithinTheLowestAndTheHighest) {
    struct Case {
        const char* name;
        int saved;
        float duration;
    };
    // Each case pushes towards the end it already stands on: a rate of 32 would lower level 0 and
    // 64 would raise level 5. The 1000 frames hold three full intervals.
    const std::vector<Case> cases = {{"nothing below the lowest", 0, kSlow},
                                     {"nothing above the highest", 5, kFast}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SaveService::Set<int32_t>(kSavedLevelKey, c.saved);
        auto* service = MakeService();
        Run(1000, c.duration);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.saved);
        EXPECT_EQ(SavedLevel(), c.saved);
        EXPECT_EQ(service->CanDecreaseQuality(), c.saved > 0);
        EXPECT_EQ(service->CanIncreaseQuality(), c.saved < 5);
        EXPECT_FALSE(log.Contains("decreased") || log.Contains("increased"));
    }
}

TEST_F(OptimizationServiceTest, AfterALoweringNoLaterServiceRaises) {
    MakeService();
    Run(300, kSlow);
    ASSERT_EQ(changes, (std::vector<Change>{{300, 2}}));
    // The next game scene: a new service, whose start waits long enough for good frames.
    engine::Destroy(counter->gameObject());
    World::Step(kFast);
    // The world's frame count goes on from 301, so 800 more frames end at 1101, past the 1000
    // ignored ones. By then the average is 64 and level 2 has room above it, so what holds the
    // raise back is the earlier lowering, which outlasts the service that did it.
    framework.settings.lowFPSFramesToIgnoreAtStart = 1000;
    MakeService();
    Run(800, kFast);
    EXPECT_EQ(counter->AverageFPS(), 64);
    EXPECT_EQ(changes, (std::vector<Change>{{300, 2}}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(OptimizationServiceTest, OffItNeitherAppliesTheSavedLevelNorMeasures) {
    framework.settings.isOptimizationEnabled = false;
    SaveService::Set<int32_t>(kSavedLevelKey, 1);
    MakeService();
    Run(1000, kSlow);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(log.Contains("Quality Level"));
    EXPECT_EQ(counter->AverageFPS(), 32) << "the counter still runs";
}

TEST_F(OptimizationServiceTest, OnTheVirtualClockTheLevelIsRestoredButNeverMeasured) {
    // Replaces the fixture's choice of the wall clock. The one change expected is the restore at
    // frame 0; on the wall clock, 300 fast frames would have brought a raise at 251.
    World::UseWallClock(false);
    SaveService::Set<int32_t>(kSavedLevelKey, 2);
    MakeService();
    World::SetVirtualFrameTime(kFast);
    World::RunFrames(300);
    World::SetVirtualFrameTime(kSlow);
    World::RunFrames(1000);
    EXPECT_EQ(changes, (std::vector<Change>{{0, 2}}));
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(OptimizationServiceTest, TheStartWaitsABoundedTimeForACounter) {
    struct Case {
        const char* name;
        int counterAddedAt;  // -1: never
        bool raised;
    };
    const std::vector<Case> cases = {
        {"a counter added later is found", 30, true},
        {"without one it gives up", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto* service = MakeService(false);
        // Frames count from 1, so -1 never matches and no counter is added. Frame 30 lies within
        // the 60 frames the service waits, and 400 frames leave room for the raise after the first
        // 250.
        for (int frame = 1; frame <= 400; ++frame) {
            if (frame == c.counterAddedAt) service->gameObject()->AddComponent<FPSCounter>();
            World::Step(kFast);
        }
        EXPECT_EQ(!changes.empty(), c.raised);
        EXPECT_EQ(log.Contains("No FPSCounter on Optimization after 60 frames"), !c.raised);
    }
}

TEST_F(OptimizationServiceTest, TheDebugStepsMoveOneLevelAndSaveIt) {
    auto* service = MakeService();
    // From 3 down to 1, then up to 2, with no frame in between: these steps do not wait for the
    // interval, and unlike SetCurrentQualityLevel they apply the level as well as save it.
    service->DecreaseQualityLevel();
    service->DecreaseQualityLevel();
    EXPECT_EQ(SavedLevel(), 1);
    service->IncreaseQualityLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Medium")
        << "applied with expensive changes";
}

}  // namespace
