/*
 * Checks the list of quality levels, the steps between them and how they are read from a JSON
 * asset. The state is static and shared by the whole program, so the fixture sets three levels
 * before each test. Two levels are tracked: the current one and the one whose expensive effects
 * are in force, which follows only when the caller applies it. A subscriber records each change of
 * level as a pair of previous and current index.
 */
#include "engine/render/quality_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "support/world_fixture.h"

namespace {

using engine::QualityLevel;
using engine::QualitySettings;
using engine::Resources;

class QualitySettingsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The levels are set before subscribing, so the list of changes starts out empty. The
        // values in a level are its name, resolution scale, MSAA samples and particle budget; the
        // last argument makes Medium the default.
        QualitySettings::SetLevels(
            {{"Low", 0.5f, 0, 16}, {"Medium", 0.75f, 0, 64}, {"High", 1, 4, -1}}, 1);
        QualitySettings::activeQualityLevelChanged().Subscribe(
            [this](int previous, int current) { changes.emplace_back(previous, current); });
    }

    std::vector<std::pair<int, int>> changes;
};

TEST_F(QualitySettingsTest, StartsAtTheDefaultLevel) {
    EXPECT_EQ(QualitySettings::count(), 3);
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::current().name, "Medium");
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Medium");
}

// Starting from 1, the calls lead to 2, 2, 0, 0 and 2. The second increase and the decrease at 0
// move nothing and must send no notice, so three changes remain of five calls.
TEST_F(QualitySettingsTest, StepsStayWithinTheLevelsAndOnlyChangesAreNoticed) {
    QualitySettings::IncreaseLevel();
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-4);
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {0, 2}}));
}

TEST_F(QualitySettingsTest, ExpensiveEffectsFollowOnlyWhenApplied) {
    QualitySettings::SetQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::current().name, "High");
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Medium");
    // The current level is now 1, but the effects are still Medium only because they never moved
    // to High.
    QualitySettings::DecreaseLevel(false);
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Medium");
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Low");
    // Applying the level already set still brings its expensive effects, without a notice.
    QualitySettings::IncreaseLevel(false);
    // Drops the notices of the steps above, so that only the next call is judged.
    changes.clear();
    QualitySettings::SetQualityLevel(1, true);
    EXPECT_EQ(QualitySettings::expensiveEffects().name, "Medium");
    EXPECT_TRUE(changes.empty());
}

TEST_F(QualitySettingsTest, TheLevelsAreReadFromTheAssetOfAFreshWorld) {
    struct Case {
        const char* name;
        nlohmann::json asset;
        std::vector<std::string> names;
        int level;
        // What the first level should hold. Fields that are absent or refused take the values 1, 0
        // and -1.
        QualityLevel first;
        // Null means that warnings are not looked at, not that there must be none.
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"two levels",
         {{"defaultLevel", 1},
          {"levels",
           {{{"name", "Low"}, {"resolutionScale", 0.5}, {"msaaSamples", 0}, {"particleBudget", 8}},
            {{"name", "High"}, {"msaaSamples", 4}}}}},
         {"Low", "High"},
         1,
         {"Low", 0.5f, 0, 8},
         nullptr},
        {"a default beyond the levels",
         {{"defaultLevel", 7}, {"levels", {{{"name", "Only"}}}}},
         {"Only"},
         0,
         {"Only", 1, 0, -1},
         nullptr},
        {"a scale out of range",
         {{"levels", {{{"name", "Bad"}, {"resolutionScale", 0}, {"msaaSamples", -2}}}}},
         {"Bad"},
         0,
         {"Bad", 1, 0, -1},
         "levels[0].resolutionScale"},
        {"no levels", nlohmann::json::object(), {"Default"}, 0, {"Default", 1, 0, -1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The levels set by the fixture have to go first, as they would hide the asset. The asset
        // is then registered before the first query for the levels.
        engine::World::Reset();
        engine::LogCapture log;
        Resources::Register("QualitySettings", c.asset);
        EXPECT_EQ(QualitySettings::names(), c.names);
        // A default index beyond the list is brought back into it: 7 with a single level gives 0.
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        const QualityLevel& first = QualitySettings::levels().front();
        EXPECT_FLOAT_EQ(first.resolutionScale, c.first.resolutionScale);
        EXPECT_EQ(first.msaaSamples, c.first.msaaSamples);
        EXPECT_EQ(first.particleBudget, c.first.particleBudget);
        if (c.warning) EXPECT_TRUE(log.Contains(c.warning));
        // Takes the asset away again, so it is not left behind after the last case.
        Resources::Unregister("QualitySettings");
    }
}

}  // namespace
