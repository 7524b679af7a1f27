// The floor change: tiles leave the end of the floor one after another (blink, fence down, sink
// while the tile before raises its fence) or come back there, clamped to the tiles there are,
// and a cancelled change stops before its next tile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "stage_fixture.h"
#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace stagetest {
namespace {

// A test sets the floor itself, so it may build several in turn. At and FencesUp read whichever
// one is current.
class FloorTest : public StageTest {
  protected:
    Platform* At(int index) const { return floor->Platforms()[static_cast<size_t>(index)].get(); }
    // The tiles whose fence is up, by index.
    std::vector<int> FencesUp() const {
        // Looks at whether the fence object is switched on, not at IsFenceActive, so a fence
        // counts from the moment it starts to rise until it is fully down.
        std::vector<int> up;
        for (int i = 0; i < static_cast<int>(floor->Platforms().size()); ++i)
            if (FenceOf(At(i))->activeSelf()) up.push_back(i);
        return up;
    }
    // Brings the floor to `active` tiles (the fence on the last one) before the test's change.
    void StartWith(int active) {
        // Works only from a fresh floor of ten: for 8 active tiles the change is -2, for 10 it is
        // 0.
        tasks::Task<> change = floor->UpdatePlatforms(active - 10, {});
        engine::World::RunUntil([&] { return change.IsCompleted(); });
        // The change is complete while its last tile is still sinking, so that one second has to
        // pass as well.
        RunSeconds(1.1f);
        ASSERT_EQ(floor->GetActivePlatformCount(), active);
    }

    PlatformController* floor = nullptr;
};

TEST_F(FloorTest, InitTakesTheChildTilesInOrderAndEveryTileStartsActive) {
    floor = Floor(10);
    ASSERT_EQ(floor->Platforms().size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(At(i)->transform()->localPosition().z, 2.4f * i);
    EXPECT_EQ(floor->GetActivePlatformCount(), 10);
    EXPECT_EQ(FencesUp(), std::vector<int>{9});
}

// One tile takes 3.5 seconds before the next begins, and its own sinking of 1 second overlaps with
// the next one's blink. Two tiles therefore take 7 seconds: not done at 6.95, done at 7.05, with
// the second tile down at 8.
TEST_F(FloorTest, RemovingTwoTilesRunsTheLastOneAfterTheOther) {
    floor = Floor(10);
    tasks::Task<> change = floor->UpdatePlatforms(-2, {});

    RunSeconds(2.4f);
    EXPECT_TRUE(FenceOf(At(9))->activeSelf()) << "tile 9 still blinks";
    // Tile 8 is still idle and serves as the unchanged colour to compare with.
    EXPECT_NE(At(9)->topMaterial->color().r, At(8)->topMaterial->color().r);
    RunSeconds(1.05f);  // 3.45 s: the fence is lowering
    EXPECT_TRUE(At(9)->IsFenceActive());
    EXPECT_FLOAT_EQ(LocalY(At(9)), 0);
    RunSeconds(0.2f);  // 3.65 s: tile 9 sinks, tile 8 blinks and its fence rises
    EXPECT_FALSE(At(9)->IsFenceActive());
    EXPECT_LT(LocalY(At(9)), -1);
    EXPECT_TRUE(FenceOf(At(8))->activeSelf());
    EXPECT_GT(At(8)->topMaterial->color().r, kTopColor.r + 0.01f);
    EXPECT_TRUE(At(9)->IsActive()) << "until its sinking is done";
    // The sink began at 3.5 and lasts a second, so by 4.65 tile 9 has left the floor and tile 8's
    // fence has finished rising.
    RunSeconds(1);  // 4.65 s
    EXPECT_FALSE(At(9)->IsActive());
    EXPECT_TRUE(At(8)->IsFenceActive());
    EXPECT_EQ(floor->GetActivePlatformCount(), 9);
    EXPECT_FALSE(change.IsCompleted());

    RunSeconds(2.3f);  // 6.95 s
    EXPECT_FALSE(change.IsCompleted());
    RunSeconds(0.1f);  // 7.05 s: done while tile 8 still sinks
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_TRUE(At(8)->IsActive());
    EXPECT_EQ(FencesUp(), std::vector<int>{7}) << "tile 8 lowered its fence before it sank";
    EXPECT_FALSE(At(7)->IsFenceActive()) << "tile 7 still raises it";
    // Tile 8 began to sink at 7 and the clock stands at 7.05, so one more second takes it past its
    // end.
    RunSeconds(1);
    EXPECT_EQ(floor->GetActivePlatformCount(), 8);
    EXPECT_EQ(FencesUp(), std::vector<int>{7});
    EXPECT_TRUE(At(7)->IsFenceActive());
    EXPECT_FLOAT_EQ(LocalY(At(8)), Platform::kHiddenLocalY);
    EXPECT_FLOAT_EQ(LocalY(At(7)), 0);
}

TEST_F(FloorTest, TheChangeIsClampedToTheTilesThereAre) {
    struct Case {
        int active, delta, after;
    };
    // The result is held between 0 and 10: 8 tiles and 5 more give 10, and 2 tiles less 5 give 0.
    // The last case grows from an empty floor, where there is no old fence to lower.
    for (const Case& c : {Case{10, 0, 10}, Case{10, 3, 10}, Case{8, 5, 10}, Case{9, 1, 10},
                          Case{2, -5, 0}, Case{0, -1, 0}, Case{0, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.active) + " " + std::to_string(c.delta));
        floor = Floor(10);
        StartWith(c.active);
        tasks::Task<> change = floor->UpdatePlatforms(c.delta, {});
        // With nothing to add or remove the task is complete on return, before any frame has run.
        if (c.active == c.after) EXPECT_TRUE(change.IsCompleted()) << "nothing to change";
        engine::World::RunUntil([&] { return change.IsCompleted(); });
        RunSeconds(1.1f);
        EXPECT_EQ(floor->GetActivePlatformCount(), c.after);
        // Tiles before the new end are level with the floor and the rest are fully sunk, so no
        // tile is left halfway.
        for (int i = 0; i < 10; ++i)
            EXPECT_FLOAT_EQ(LocalY(At(i)), i < c.after ? 0 : Platform::kHiddenLocalY) << i;
        if (c.after > 0)
            EXPECT_EQ(FencesUp(), std::vector<int>{c.after - 1});
        else
            EXPECT_EQ(FencesUp(), std::vector<int>{}) << "removing the first tile shows no fence";
        // The next case builds its own floor, so this one is destroyed and a step lets that take
        // effect.
        engine::Destroy(floor->gameObject());
        engine::World::Step();
    }
}

// Growing by one tile takes three steps of a second each: the old fence down, the tile up, the new
// fence up. The checks at 0.9, 1.5, 2.5 and 3.05 seconds fall inside each step and just after the
// last.
TEST_F(FloorTest, GrowingLowersTheOldEndsFenceThenRaisesTheTileAndItsFence) {
    floor = Floor(10);
    StartWith(8);
    tasks::Task<> change = floor->UpdatePlatforms(1, {});
    RunSeconds(0.9f);
    EXPECT_TRUE(FenceOf(At(7))->activeSelf()) << "tile 7's fence goes down first";
    EXPECT_FLOAT_EQ(LocalY(At(8)), Platform::kHiddenLocalY);
    RunSeconds(0.6f);  // 1.5 s: tile 8 rises
    EXPECT_FALSE(FenceOf(At(7))->activeSelf());
    EXPECT_GT(LocalY(At(8)), Platform::kHiddenLocalY + 1);
    // A rising tile joins the floor only when it has arrived.
    EXPECT_FALSE(At(8)->IsActive());
    RunSeconds(1);  // 2.5 s: tile 8's fence rises
    EXPECT_TRUE(At(8)->IsActive());
    EXPECT_TRUE(FenceOf(At(8))->activeSelf());
    EXPECT_FALSE(change.IsCompleted());
    RunSeconds(0.55f);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_TRUE(At(8)->IsFenceActive());
    EXPECT_EQ(FencesUp(), std::vector<int>{8});
}

TEST_F(FloorTest, ACancelledChangeStopsBeforeItsNextTile) {
    struct Case {
        int start, delta;
        float cancelAt;
        int after;
    };
    // Removing: cancelled while tile 9 blinks; growing: while tile 5 rises.
    for (const Case& c : {Case{10, -3, 1, 9}, Case{5, 3, 1.5f, 6}}) {
        SCOPED_TRACE(c.delta);
        floor = Floor(10);
        StartWith(c.start);
        tasks::CancellationTokenSource cycle;
        tasks::Task<> change = floor->UpdatePlatforms(c.delta, cycle.Token());
        RunSeconds(c.cancelAt);
        cycle.Cancel();
        engine::World::RunUntil([&] { return change.IsCompleted(); });
        // A cancelled change ends as a normal completion, so whoever awaits it has no error to
        // handle.
        EXPECT_FALSE(change.IsFaulted());
        // Longer than the 3.5 seconds a tile needs to go, so a next tile started in spite of the
        // cancel would show in the count.
        RunSeconds(4);
        EXPECT_EQ(floor->GetActivePlatformCount(), c.after);
        EXPECT_EQ(FencesUp(), std::vector<int>{c.after - 1}) << "the fence stands on the end";
        engine::Destroy(floor->gameObject());
        engine::World::Step();
    }
}

}  // namespace
}  // namespace stagetest
