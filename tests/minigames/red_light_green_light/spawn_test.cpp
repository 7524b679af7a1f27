// Laying the round out: the computer runners' spawn points, their tuning, bodies, colours and
// numbers, and the player at the start point.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_text.h"
#include "flow/outfit_color_data.h"
#include "flow/ragdoll_handler.h"
#include "presentation/camera_service.h"
#include "round_fixture.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace rlgltest {
namespace {

using engine::Color;
using engine::Vector3;

// Lays out rounds with Init and checks what stands there before play: spawn points, tuning
// entries, skins, outfit colours, numbers, cameras and timer. Level and handler settings have to
// be in place before Init, which reads them while it spawns; the results are then read from the
// handler and the spawned runners. The parameterised suites vary one setting at a time, and their
// wide areas make room for all the runners asked for, so that a missing runner cannot blur the
// result.
Color Outfit(const CharacterBase& runner) {
    // The outfit is the second material of the mesh, so the runner needs at least two.
    return runner.baseMesh->materials()[1]->color();
}

// The number of points depends on random draws, so a case gives bounds for it; the seed makes a
// case repeatable.
struct SpawnCase {
    const char* name;
    int seed;
    int aiCount;
    Vector3 area;
    float spacing;
    int minRunners;  // the count is exact when both bounds agree
    int maxRunners;
};

// Gives the round fixture a spawn case as its parameter.
class SpawnPointTest : public RoundTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnPointTest, OneComputerRunnerPerPointThenThePlayer) {
    const SpawnCase& c = GetParam();
    // Has to come before Init, which draws the points.
    engine::Random::InitState(c.seed);
    handler->distanceBetweenObjects = c.spacing;
    Init(MakeLevel(c.aiCount, c.area));

    const auto& points = handler->SpawnPoints();
    EXPECT_GE(static_cast<int>(points.size()), c.minRunners);
    EXPECT_LE(static_cast<int>(points.size()), c.maxRunners);
    // Candidates too close to the last point are dropped and not replaced, so there can be fewer
    // points than computer runners asked for.
    EXPECT_LE(static_cast<int>(points.size()), c.aiCount) << "never more than attempted";
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // The area holds half extents around the origin: an x of 8 allows points from -8 to 8.
        EXPECT_LE(std::abs(points[i].x), c.area.x);
        EXPECT_EQ(points[i].y, 0);
        EXPECT_LE(std::abs(points[i].z), c.area.z);
        // Only neighbours in the list are compared, because the spacing is kept towards the last
        // point alone. Two points further apart in the list may lie closer together.
        if (i > 0)
            EXPECT_GT((points[i] - points[i - 1]).magnitude(), c.spacing)
                << "appended only when farther than the spacing from the last point";
    }

    const auto runners = ComputerRunners();
    // Asserted, not just expected, since the loop below indexes the points by runner.
    ASSERT_EQ(runners.size(), points.size());
    for (size_t i = 0; i < runners.size(); ++i) {
        EXPECT_EQ(runners[i]->transform()->position(), points[i]);
        EXPECT_EQ(runners[i]->transform()->rotation(), engine::Quaternion::identity());
        EXPECT_EQ(runners[i]->characterState, CharacterState::Idle);
        EXPECT_EQ(runners[i]->radar.get(), radar) << "Init gave it the doll";
    }
    const auto& all = handler->CharacterBases();
    // The handler's list holds the player on top of the computer runners, and the spawn count and
    // the text shown include the player too.
    ASSERT_EQ(all.size(), points.size() + 1);
    EXPECT_EQ(all.back().get(), SpawnedPlayer()) << "the player comes last";
    EXPECT_EQ(handler->SpawnCount(), static_cast<int>(all.size()));
    EXPECT_EQ(handler->GetDeathCount(), 0);
    EXPECT_EQ(handler->playerLeftText->text(), "Players Left:");
    EXPECT_EQ(handler->playerCountText->text(), " " + std::to_string(all.size()));
}

// With half extents of 0.5 two points are at most about 1.41 apart, under the spacing of 2, so
// only the first stays. The area of one point gives distance 0 and the same result. The wide areas
// must place all 8, while the strip and the crowded area leave the number open.
INSTANTIATE_TEST_SUITE_P(
    Areas, SpawnPointTest,
    ::testing::Values(SpawnCase{"NoComputerRunners", 7, 0, {8, 0, 4}, 2, 0, 0},
                      SpawnCase{"AreaSmallerThanTheSpacing", 7, 5, {0.5f, 0, 0.5f}, 2, 1, 1},
                      SpawnCase{"AreaOfOnePoint", 7, 3, {0, 0, 0}, 2, 1, 1},
                      SpawnCase{"NarrowStrip", 3, 8, {6, 0, 0}, 2, 1, 8},
                      SpawnCase{"WideArea", 11, 8, {40, 0, 40}, 2, 8, 8},
                      SpawnCase{"WideAreaAnotherSeed", 12, 8, {40, 0, 40}, 2, 8, 8},
                      SpawnCase{"CrowdedArea", 5, 20, {5, 0, 3}, 2, 2, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundTest, WithoutComputerRunnersOnlyThePlayerRunsAndShowsOne) {
    Init(MakeLevel(0));
    ASSERT_EQ(handler->CharacterBases().size(), 1u);
    EXPECT_EQ(handler->playerCountText->text(), " 1");
    EXPECT_EQ(handler->SpawnCount(), 1);
    EXPECT_EQ(engine::FindObjectsOfType<AICharacter>().size(), 0u);
}

// Describes the tuning entries by their target counts alone and lists the expected entry for each
// runner in spawn order.
struct TuningCase {
    const char* name;
    std::vector<int> targetCounts;  // one entry each
    int runners;
    std::vector<int> expected;  // the entry each runner gets; -1 for none
};

class TuningCursorTest : public RoundTest, public ::testing::WithParamInterface<TuningCase> {};

// An entry serves its target count plus one runners before the next takes over, and the last one
// serves whoever is left.
TEST_P(TuningCursorTest, EntriesServeTargetCountPlusOneRunnersInSpawnOrder) {
    const TuningCase& c = GetParam();
    auto level = MakeLevel(c.runners, {40, 0, 40});
    // Drops the definitions that MakeLevel may have added, so that only the entries of the case
    // count.
    level->aICharacterDefs.clear();
    std::vector<std::shared_ptr<AICharacterSettings>> entries;
    for (int targetCount : c.targetCounts) {
        // The entries hold equal values but are separate objects; the pointer comparison below
        // tells which one a runner got.
        entries.push_back(Tuning(50, 50));
        level->aICharacterDefs.push_back(AICharacterDef{entries.back(), targetCount});
    }
    Init(level);
    auto runners = ComputerRunners();
    ASSERT_EQ(static_cast<int>(runners.size()), c.runners) << "a wide area places every runner";
    for (size_t i = 0; i < runners.size(); ++i) {
        SCOPED_TRACE(i);
        if (c.expected[i] < 0)
            EXPECT_EQ(runners[i]->settings, nullptr);
        else
            EXPECT_EQ(runners[i]->settings, entries[static_cast<size_t>(c.expected[i])]);
    }
    // The error is logged once for the level, not once per runner: the case without entries has
    // two runners and expects one message.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "has no AI character definitions"),
              c.targetCounts.empty() ? 1 : 0);
}

// With {1, 0, 4}, entry 0 serves runners 0 and 1, entry 1 serves runner 2, and entry 2 is not
// reached. With {0, 1} and five runners, entry 1 would be used up after two but serves the
// remaining four as the last. A count of -3 acts like 0 and serves one runner.
INSTANTIATE_TEST_SUITE_P(
    Entries, TuningCursorTest,
    ::testing::Values(TuningCase{"OneThenZeroWithAThirdEntry", {1, 0, 4}, 3, {0, 0, 1}},
                      TuningCase{"TheLastEntryServesTheRest", {0, 1}, 5, {0, 1, 1, 1, 1}},
                      TuningCase{"NegativeServesOne", {-3, 0, 0}, 3, {0, 1, 2}},
                      TuningCase{"NoEntriesLogsAndUsesDefaults", {}, 2, {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected skins are a set of indices, since the order in which they are drawn does not
// matter.
struct SkinCase {
    const char* name;
    int skins;
    std::set<int> expected;  // the skins drawn; empty: the template's mesh
};

class SkinTest : public RoundTest, public ::testing::WithParamInterface<SkinCase> {};

// Twelve runners give each skin that can be drawn a good chance to turn up. A set of one skin is
// the exception to the name: that skin is drawn although it is also the last.
TEST_P(SkinTest, TheLastSkinIsNeverDrawn) {
    const SkinCase& c = GetParam();
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (int i = 0; i < c.skins; ++i)
        meshes.push_back(engine::Mesh::CreateCube());
    handler->skins = meshes;
    Init(MakeLevel(12, {40, 0, 40}));
    std::set<int> drawn;
    for (AICharacter* runner : ComputerRunners()) {
        auto mesh = runner->baseMesh->sharedMesh();
        if (mesh == templateMesh) {
            // -1 stands for the template's mesh, which is expected only when there are no skins.
            drawn.insert(-1);
            continue;
        }
        for (int i = 0; i < c.skins; ++i)
            if (mesh == meshes[static_cast<size_t>(i)]) drawn.insert(i);
    }
    // Equality of the sets works both ways: no other skin was drawn, and none of the expected ones
    // is missing.
    EXPECT_EQ(drawn, c.expected.empty() ? std::set<int>{-1} : c.expected);
    EXPECT_EQ(SpawnedPlayer()->baseMesh->sharedMesh(), templateMesh) << "skins are for the AI";
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinTest,
                         ::testing::Values(SkinCase{"Three", 3, {0, 1}}, SkinCase{"One", 1, {0}},
                                           SkinCase{"None", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags choose whether the level has colour data at all and which of its two lists are filled;
// without data the other two have no effect.
struct ColorCase {
    const char* name;
    bool withData;
    bool aiColors;
    bool playerColors;
};

class OutfitColorTest : public RoundTest, public ::testing::WithParamInterface<ColorCase> {};

// The lists for the computer runners and for the player are independent, so an empty one must not
// affect the other.
TEST_P(OutfitColorTest, ColoursComeFromTheirListsAndAnEmptyListKeepsTheTemplatesColour) {
    const ColorCase& c = GetParam();
    const Color playerColor{0.9f, 0.1f, 0.6f, 1};
    const std::vector<Color> aiColors{{0.1f, 0.1f, 0.9f, 1}, {0.9f, 0.5f, 0.1f, 1}};
    auto level = MakeLevel(6, {40, 0, 40});
    if (c.withData) {
        level->outfitColorData = std::make_shared<Lumoworks::MiniGames::OutfitColorData>();
        if (c.aiColors) level->outfitColorData->aiColors = aiColors;
        if (c.playerColors) level->outfitColorData->playerColors = {playerColor};
    }
    Init(level);
    std::set<std::string> seen;
    for (AICharacter* runner : ComputerRunners()) {
        Color outfit = Outfit(*runner);
        // Without a list the outfit must be the template's, and there is no draw to record.
        if (!c.aiColors) {
            EXPECT_EQ(outfit, runnerOutfit);
            continue;
        }
        EXPECT_TRUE(outfit == aiColors[0] || outfit == aiColors[1]);
        seen.insert(outfit == aiColors[0] ? "first" : "second");
    }
    // Six runners share two colours, so a single colour for all of them would point to one draw
    // for the whole round.
    if (c.aiColors) EXPECT_EQ(seen.size(), 2u) << "a random element each";
    EXPECT_EQ(Outfit(*SpawnedPlayer()), c.playerColors ? playerColor : playerOutfit);
}

INSTANTIATE_TEST_SUITE_P(Lists, OutfitColorTest,
                         ::testing::Values(ColorCase{"BothLists", true, true, true},
                                           ColorCase{"NoComputerColours", true, false, true},
                                           ColorCase{"NoPlayerColours", true, true, false},
                                           ColorCase{"NoColourData", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Computer runners are numbered from 0 in spawn order. The player gets the number set on the
// handler and not the next index.
TEST_F(RoundTest, NumberHoldersShowTheSpawnIndexAndThePlayersNumber) {
    handler->setNumberHolderTextActive = true;
    handler->playerNumberHolder = 456;
    Init(MakeLevel(4, {40, 0, 40}));
    auto runners = ComputerRunners();
    ASSERT_EQ(runners.size(), 4u);
    for (size_t i = 0; i < runners.size(); ++i) {
        EXPECT_EQ(runners[i]->numberHolder->text, std::to_string(i));
        // Looks at the whole hierarchy, because the numbers are hidden through the holder's
        // parent, as the next test shows.
        EXPECT_TRUE(runners[i]->numberHolder->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(SpawnedPlayer()->numberHolder->text, "456");
}

TEST_F(RoundTest, WithoutNumbersTheHoldersParentIsHidden) {
    handler->setNumberHolderTextActive = false;
    Init(MakeLevel(2, {40, 0, 40}));
    ASSERT_EQ(handler->CharacterBases().size(), 3u);
    for (const auto& runner : handler->CharacterBases()) {
        // The parent is what gets switched off, so the check is made there; the text stays empty
        // as well.
        engine::Transform* holder = runner->numberHolder->transform()->parent();
        EXPECT_FALSE(holder->gameObject()->activeSelf());
        EXPECT_EQ(runner->numberHolder->text, "");
    }
}

TEST_F(RoundTest, ThePlayerStandsAtTheStartWithTheDeathCameraOnItsHips) {
    // Turned away from identity, so that a player spawned without the start point's rotation would
    // fail the check below.
    playerStart->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    Init(MakeLevel(2, {8, 0, 4}, 42));
    Player* player = SpawnedPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->position(), startPosition);
    EXPECT_LT(engine::Quaternion::Angle(player->transform()->rotation(), playerStart->rotation()),
              0.01f);
    EXPECT_EQ(player->redLightGreenLightMiniGameHandler.get(), handler);
    EXPECT_EQ(handler->playerFollower->player.get(), player);
    engine::Transform* hips = player->GetRagdollHandler()->GetBoneByName("root.x");
    ASSERT_NE(hips, nullptr);
    // The death camera follows and looks at a ragdoll bone, not the player's root, so Init must
    // have the spawned body before it can aim the camera.
    EXPECT_EQ(deathCamera->Follow.get(), hips);
    EXPECT_EQ(deathCamera->LookAt.get(), hips);

    EXPECT_EQ(timer->timer, 42);
    EXPECT_FALSE(timer->startTimer) << "set but not running";
    // Samples at 0.05 s and at 0.15 s, on either side of the 100 ms delay.
    Run(0.05f);
    EXPECT_FALSE(dollCamera->enabled());
    Run(0.1f);
    EXPECT_TRUE(dollCamera->enabled()) << "the doll close-up 100 ms after Init";
    EXPECT_EQ(cameras->ActiveVirtualCamera(), dollCamera);
    // Still the full time after 0.15 s, which shows that the timer really stands still and does
    // not merely report so.
    EXPECT_EQ(timer->timer, 42);
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    for (AICharacter* runner : ComputerRunners())
        EXPECT_EQ(runner->characterState, CharacterState::Idle) << "nothing runs before play";
}

}  // namespace
}  // namespace rlgltest
