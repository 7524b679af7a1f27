// A floor tile: its fence and top taken at Init, the rise and the sink, the blink of its top and
// the fence flipping down and up; a tile short of a fence or a top skips those steps.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "stage_fixture.h"
#include "tasks/task.h"

namespace stagetest {
namespace {

// Compares with a tolerance, since the colours come out of a tween. Alpha is left out.
void ExpectColor(engine::Color actual, engine::Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
}

using TileTest = StageTest;

// Two tiles are needed to show that each Init makes its own top: both start from the same shared
// material and must end with different ones.
TEST_F(TileTest, InitTakesTheFirstChildAsFenceAndItsOwnTopMaterial) {
    Platform* up = Tile(nullptr, 0, true);
    Platform* down = Tile(nullptr, 2.4f, false);
    up->Init();
    down->Init();

    EXPECT_TRUE(up->IsActive());
    EXPECT_EQ(up->fenceTransform.get(), up->transform()->GetChild(0));
    EXPECT_TRUE(up->IsFenceActive());
    EXPECT_FALSE(down->IsFenceActive());
    ASSERT_TRUE(up->topMaterial);
    EXPECT_NE(up->topMaterial, sharedTop) << "a blink must not reach the other tiles";
    EXPECT_NE(up->topMaterial, down->topMaterial);
    // The copy has to be the one the renderer draws at index 1, or a blink would change a material
    // that is not seen.
    EXPECT_EQ(up->topMaterial, up->GetComponent<engine::MeshRenderer>()->materials()[1]);
}

TEST_F(TileTest, ATileShortOfAFenceOrATopLogsAndSkipsThatStep) {
    struct Case {
        bool fence, top;
        const char* logged;
    };
    // Each case lacks one part and keeps the other, so it shows both that the step without its
    // part completes at once and that the other step still takes its time.
    for (const Case& c :
         {Case{false, true, "has no fence child"}, Case{true, false, "has no top material"}}) {
        SCOPED_TRACE(c.logged);
        // A new capture for each case, so the count of 1 covers this tile alone.
        engine::LogCapture logs;
        Platform* tile = Tile(nullptr, 0, true, c.fence, c.top);
        tile->Init();
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, c.logged), 1);

        tasks::Task<> blink = tile->Blink(0.25f, 10);
        tasks::Task<> hide = tile->HideFence(1);
        engine::World::Step();
        EXPECT_EQ(blink.IsCompleted(), !c.top);
        EXPECT_EQ(hide.IsCompleted(), !c.fence);
        // The blink is the longer of the two, 10 passes of 0.25 or 2.5 seconds, so both tasks are
        // over after 3.
        RunSeconds(3);
        EXPECT_TRUE(blink.IsCompleted());
        EXPECT_TRUE(hide.IsCompleted());
        // Holds in both cases: one fence has been lowered, and the other tile never had one.
        EXPECT_FALSE(tile->IsFenceActive());
    }
}

// IsActive changes only at the end of a move, in both directions. A sinking tile still counts as
// floor, and a rising one does not count until it is level.
TEST_F(TileTest, HideSinksTheTileAndOnlyThenLeavesTheFloor) {
    Platform* tile = Tile(nullptr, 0);
    tile->Init();
    tasks::Task<> hide = tile->Hide(1);
    RunSeconds(0.5f);
    EXPECT_LT(LocalY(tile), -5);
    EXPECT_TRUE(tile->IsActive()) << "still part of the floor while it sinks";
    RunSeconds(0.55f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(LocalY(tile), Platform::kHiddenLocalY);
    EXPECT_FALSE(tile->IsActive());
    EXPECT_FLOAT_EQ(tile->transform()->localPosition().z, 0);

    tasks::Task<> show = tile->Show(1);
    RunSeconds(0.5f);
    EXPECT_FALSE(tile->IsActive());
    RunSeconds(0.55f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(LocalY(tile), 0);
    EXPECT_TRUE(tile->IsActive());
}

// Show takes over from a sink in progress. The sink's task has to complete, or whoever awaits it
// would hang, but it must not mark the tile as gone, since it never reached the bottom.
TEST_F(TileTest, AShowStopsASinkThatThenLeavesTheTileOnTheFloor) {
    Platform* tile = Tile(nullptr, 0);
    tile->Init();
    tasks::Task<> hide = tile->Hide(1);
    RunSeconds(0.5f);
    tasks::Task<> show = tile->Show(1);
    engine::World::Step();
    EXPECT_TRUE(hide.IsCompleted());
    RunSeconds(1.1f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(LocalY(tile), 0);
    EXPECT_TRUE(tile->IsActive());
}

TEST_F(TileTest, BlinkGoesBackAndForthAndEndsWhereTheCountSays) {
    struct Case {
        int loops;
        engine::Color end;
    };
    // Each loop is one pass between the two colours, so an even count ends on the top's own colour
    // and an odd one on the blink colour.
    for (const Case& c : {Case{10, kTopColor}, Case{3, kBlinkColor}}) {
        SCOPED_TRACE(c.loops);
        Platform* tile = Tile(nullptr, 0);
        tile->Init();
        tasks::Task<> blink = tile->Blink(0.25f, c.loops);
        RunSeconds(0.24f);
        EXPECT_GT(tile->topMaterial->color().r, kTopColor.r + 0.3f) << "towards the blink colour";
        RunSeconds(0.25f);
        EXPECT_LT(tile->topMaterial->color().r, kTopColor.r + 0.1f) << "and back";
        // 0.49 seconds have passed, so this stops 0.06 before the end: at 2.44 of 2.5 for ten
        // loops, at 0.69 of 0.75 for three. The 0.1 that follows crosses the end.
        RunSeconds(0.25f * c.loops - 0.5f - 0.05f);
        EXPECT_FALSE(blink.IsCompleted());
        RunSeconds(0.1f);
        EXPECT_TRUE(blink.IsCompleted());
        ExpectColor(tile->topMaterial->color(), c.end, "end");
        // The shared top must keep its colour, or every tile using it would blink along.
        ExpectColor(sharedTop->color(), kTopColor, "the shared material");
    }
}

TEST_F(TileTest, TheFenceFlipsDownAndAwayThenUpFromBelow) {
    Platform* tile = Tile(nullptr, 0, true);
    tile->Init();
    engine::GameObject* fence = FenceOf(tile);

    tasks::Task<> hide = tile->HideFence(1);
    // Checked before any frame runs: HideFence itself puts the fence at 0 on the call, away from
    // its rest height.
    EXPECT_FLOAT_EQ(fence->transform()->localPosition().y, 0) << "from 0";
    RunSeconds(0.9f);
    EXPECT_TRUE(fence->activeSelf());
    // IsFenceActive stays true until the fence is fully down, and on the way up stays false until
    // it is fully raised.
    EXPECT_TRUE(tile->IsFenceActive());
    RunSeconds(0.15f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(fence->activeSelf());
    EXPECT_FALSE(tile->IsFenceActive());
    // Half a turn from the authored 90. ShowFence turns it back, so the pair can be repeated
    // without the angle drifting.
    EXPECT_NEAR(fence->transform()->localEulerAngles().y, 270, 0.1f);
    // The rest height is restored once the fence is switched off, so the jump is not seen.
    EXPECT_FLOAT_EQ(fence->transform()->localPosition().y, kFenceRestY);

    tasks::Task<> show = tile->ShowFence(1);
    engine::World::Step();
    EXPECT_TRUE(fence->activeSelf()) << "up as soon as it moves";
    EXPECT_LT(fence->transform()->localPosition().y, -2) << "from below the tile";
    EXPECT_FALSE(tile->IsFenceActive());
    RunSeconds(1.05f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(tile->IsFenceActive());
    EXPECT_FLOAT_EQ(fence->transform()->localPosition().y, kFenceRestY);
    EXPECT_NEAR(fence->transform()->localEulerAngles().y, 90, 0.1f);
}

TEST_F(TileTest, ATileDestroyedWhileItMovesEndsItsTweensAndTasks) {
    Platform* tile = Tile(nullptr, 0, true);
    tile->Init();
    // Holding the material keeps it alive after the tile is gone, so its colour can still be read.
    std::shared_ptr<engine::Material> top = tile->topMaterial;
    // All three moves run at once and each lasts at least a second, so at 0.2 every one of them is
    // cut off midway.
    tasks::Task<> blink = tile->Blink(0.25f, 10);
    tasks::Task<> fence = tile->HideFence(1);
    tasks::Task<> sink = tile->Hide(1);
    RunSeconds(0.2f);
    engine::Destroy(tile);
    engine::World::Step();
    EXPECT_TRUE(blink.IsCompleted());
    EXPECT_TRUE(fence.IsCompleted());
    EXPECT_TRUE(sink.IsCompleted());
    const engine::Color stopped = top->color();
    // Most of a 0.25 second pass, so a blink still running would have changed the colour clearly.
    RunSeconds(0.2f);
    ExpectColor(top->color(), stopped, "no blink after the tile is gone");
}

}  // namespace
}  // namespace stagetest
