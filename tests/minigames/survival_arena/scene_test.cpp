// The arena's level scene gives the round what it looks for: tiles with their fences and tops,
// a graph on every tile that loses a sunk one, patrol targets on the first tiles, three obstacle
// groups hidden under the floor until raised, a fall trigger under the whole floor, a HUD that
// lets touches through to the touch zone, and every reference the round handler is built with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/touch_zone.h"
#include "content/minigames/survival_arena/survival_arena_scene.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/mini_game_canvas_handler.h"
#include "minigames/survival_arena/count_down_ui_handler.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/obstacle_base.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "minigames/survival_arena/obstacle_rotating_bar.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/platform_fall_trigger.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "nav/astar_path.h"
#include "physics/collider.h"
#include "support/world_fixture.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace arenatest {
namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::Bounds;
using engine::Vector3;

// Every test builds the whole level anew and drives the floor and the obstacles through their own
// Init, without a round running. The helpers turn world positions into tile indices, so the tests
// can say on which tile a node, a patrol target or an obstacle stands.
class ArenaSceneTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        {
            // The scope closes before the first frame runs, so the level is complete before
            // anything in it is stepped.
            engine::World::BuildScope build;
            handler = content::BuildSurvivalArenaLevel();
        }
        engine::World::RunFrames(1);
        floor = handler->GetComponentInChildren<arena::PlatformController>(true);
        // There is no round behind these tests, so the floor gets a null round handler here. The
        // tests read tiles and obstacles only after both Init calls.
        floor->Init(nullptr);
        obstacles = handler->GetComponentInChildren<arena::ObstacleController>(true);
        obstacles->Init();
        astar = nav::AstarPath::active();
    }

    // Borrowed pointers in the controller's own order. An index into this list is the tile index
    // that TileUnder and NodesPerTile speak of.
    std::vector<arena::Platform*> Tiles() const {
        std::vector<arena::Platform*> tiles;
        for (const auto& tile : floor->Platforms())
            tiles.push_back(tile.get());
        return tiles;
    }

    // World bounds, so they follow the tile when it moves. The tile must have a box collider, as
    // the result is used without a check.
    static Bounds TileBounds(const arena::Platform* tile) {
        return tile->GetComponent<engine::BoxCollider>()->bounds();
    }

    // The tile whose top lies under the point, seen from above; -1 for none.
    int TileUnder(Vector3 point) const {
        // Height is ignored, so this works as well for an obstacle above the floor or a tile that
        // has sunk: a sunk tile still claims the points over its old place. Both ends of the
        // ranges count, and the first match wins, so a point on the edge shared by tiles 3 and 4
        // belongs to 3.
        const std::vector<arena::Platform*> tiles = Tiles();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Bounds b = TileBounds(tiles[i]);
            if (point.x >= b.min().x && point.x <= b.max().x && point.z >= b.min().z &&
                point.z <= b.max().z)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Walkable nodes over each tile.
    std::vector<int> NodesPerTile() const {
        // One entry for each tile, including those that end up with no nodes, so a lost tile shows
        // as 0 and the other indices do not shift.
        std::vector<int> counts(Tiles().size(), 0);
        for (const nav::GraphNode& node : astar->gridGraph.nodes())
            if (node.Walkable()) {
                const int tile = TileUnder(node.position());
                EXPECT_GE(tile, 0) << "a walkable node off the floor";
                // EXPECT_GE does not stop the loop, so the index is tested again: -1 cast to
                // size_t would write far outside the vector.
                if (tile >= 0) ++counts[static_cast<size_t>(tile)];
            }
        return counts;
    }

    // The frame lies between a test's moves and the scan, so the scan works on a level that has
    // been stepped since it changed.
    void Rescan() {
        engine::World::RunFrames(1);
        astar->Scan();
    }

    // As a member it exists before SetUp runs, so it also catches what is logged while the level
    // is built and initialised.
    engine::LogCapture logs;
    // These four are borrowed from the world and found again for each test, since gtest makes a
    // new fixture object every time.
    arena::SurvivalArenaMiniGameHandler* handler = nullptr;
    arena::PlatformController* floor = nullptr;
    arena::ObstacleController* obstacles = nullptr;
    nav::AstarPath* astar = nullptr;
};

// With 2.4 of depth each and no gaps, the ten tiles make a floor 12 wide and 24 long.
TEST_F(ArenaSceneTest, TenTilesInARowAlongZEachWithItsFenceAndTopOnlyTheLastFenceUp) {
    const std::vector<arena::Platform*> tiles = Tiles();
    // The count must hold before the loop, as the later tests also rely on there being a first, a
    // sixth and a last tile.
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, ""), 0) << "every tile has its fence and top";
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_TRUE(tiles[i]->IsActive());
        ASSERT_TRUE(tiles[i]->fenceTransform);
        ASSERT_TRUE(tiles[i]->topMaterial);
        // True for index 9 only: the fence closes the open end of the floor, and the tiles before
        // it keep theirs down.
        EXPECT_EQ(tiles[i]->IsFenceActive(), i + 1 == tiles.size());
        EXPECT_EQ(tiles[i]->gameObject()->layer(), content::kArenaFloorLayer);
        const Bounds b = TileBounds(tiles[i]);
        EXPECT_NEAR(b.max().y, 0, 1e-4f) << "the top at y 0";
        EXPECT_NEAR(b.size().x, 12, 1e-4f);
        EXPECT_NEAR(b.size().z, 2.4f, 1e-4f);
        // The fence stands on the far edge, across the tile.
        const Bounds fence =
            tiles[i]->fenceTransform->GetComponent<engine::BoxCollider>()->bounds();
        EXPECT_NEAR(fence.size().x, 12, 1e-3f);
        // The fence's outer face is flush with the tile's far edge and its foot rests on the top
        // at y 0, so nothing hangs over the end.
        EXPECT_NEAR(fence.max().z, b.max().z, 1e-3f);
        EXPECT_NEAR(fence.min().y, 0, 1e-3f);
        // Each tile begins where the one before ends. A gap here would also leave points on the
        // floor for which TileUnder finds no tile.
        if (i > 0) EXPECT_NEAR(b.min().z, TileBounds(tiles[i - 1]).max().z, 1e-4f) << "no gap";
    }
}

TEST_F(ArenaSceneTest,
       TheGraphHasNodesOnEveryTileAllReachableFromTheEnemyControllerAndLosesASunkTile) {
    ASSERT_NE(astar, nullptr);
    ASSERT_TRUE(astar->gridGraph.scanned());
    for (int count : NodesPerTile())
        EXPECT_GT(count, 0);
    auto* enemies = handler->GetComponentInChildren<arena::EnemyController>(true);
    // The controller's own position is what seeds the reachability check below, so it has to lie
    // over the floor.
    EXPECT_EQ(TileUnder(enemies->transform()->position()), 1)
        << "the drones start on the second tile";
    nav::GraphNode* seed = astar->GetNearest(enemies->transform()->position()).node;
    ASSERT_NE(seed, nullptr);
    int walkable = 0;
    // Walkable adds 1 or 0, which makes this a count of the walkable nodes.
    for (const nav::GraphNode& node : astar->gridGraph.nodes())
        walkable += node.Walkable();
    // Equal counts mean that the walkable ground is one connected area: a tile cut off from the
    // second one would add to walkable but not to the reachable nodes.
    EXPECT_EQ(static_cast<int>(astar->gridGraph.GetReachableNodes(seed).size()), walkable);

    // The tile is moved by hand instead of through Hide, so no game time has to pass. Only y
    // changes, so TileUnder still finds the tile at its old x and z, and a count of 0 can only
    // mean that the nodes there are no longer walkable.
    arena::Platform* last = Tiles().back();
    last->transform()->SetLocalPosition(last->transform()->localPosition() +
                                        Vector3{0, arena::Platform::kHiddenLocalY, 0});
    Rescan();
    const std::vector<int> counts = NodesPerTile();
    EXPECT_EQ(counts.back(), 0) << "a sunk tile is no ground";
    // The neighbour keeps its nodes, so the loss stays with the tile that sank.
    EXPECT_GT(counts[counts.size() - 2], 0);
}

TEST_F(ArenaSceneTest, EightPatrolTargetsStandOnTheFirstSixTiles) {
    ASSERT_EQ(handler->PatrolTargets().size(), 8u);
    for (const auto& target : handler->PatrolTargets()) {
        ASSERT_TRUE(target);
        const int tile = TileUnder(target->position());
        // Needed beside the upper limit, because -1 for a target off the floor would pass the
        // check for less than 6.
        EXPECT_GE(tile, 0);
        EXPECT_LT(tile, 6);
    }
}

// Each group is looked at twice, first as Init parked it and then raised by hand, and is parked
// again before the next one has its turn.
TEST_F(ArenaSceneTest, ThreeObstacleGroupsHideUnderTheFloorAndRaisedStandOnTheFirstTiles) {
    const auto& groups = obstacles->ObstacleGroups();
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& group : groups) {
        SCOPED_TRACE(group->name());
        EXPECT_FALSE(group->ObstacleBases().empty());
        std::vector<engine::Collider*> parts = group->GetComponentsInChildren<engine::Collider>();
        ASSERT_FALSE(parts.empty());
        // Init moved the groups after the last frame of SetUp, so a frame has to pass before the
        // colliders' bounds are read.
        engine::World::RunFrames(1);
        const float floorBottom = TileBounds(Tiles().front()).min().y;
        for (engine::Collider* part : parts) {
            EXPECT_EQ(part->gameObject()->layer(), content::kArenaFloorLayer);
            // Together with the next check this keeps a parked part within the thickness of the
            // tiles: below the top at 0 and not lower than the underside, where it would show.
            EXPECT_LT(part->bounds().max().y, 0) << part->name() << " under the top while parked";
            EXPECT_GE(part->bounds().min().y, floorBottom)
                << part->name() << " inside the floor's body, out of sight from its sides";
        }
        // Parked and raised differ in y alone, since Init also clears the group's x and z. Where a
        // part stands on the floor therefore comes from its own place inside the group.
        group->transform()->SetLocalPosition(Vector3::zero());
        engine::World::RunFrames(1);
        for (engine::Collider* part : parts) {
            const Bounds b = part->bounds();
            EXPECT_GT(b.min().y, -1e-3f) << part->name() << " above the top";
            EXPECT_GT(b.max().y, 1) << part->name() << " in the way";
            // Two opposite corners are enough: the tiles are equally wide and lie in one unbroken
            // row along z, so if both corners are on tiles 0 to 5, everything between them is too.
            for (Vector3 corner : {b.min(), b.max()}) {
                const int tile = TileUnder(corner);
                EXPECT_GE(tile, 0) << part->name() << " inside the floor";
                EXPECT_LT(tile, 6) << part->name() << " on the tiles that stay";
            }
        }
        // Back to the parked height, so the groups are checked one at a time.
        group->transform()->SetLocalPosition({0, arena::ObstacleGroup::kParkedLocalY, 0});
    }
}

// A cycle rescans while the last cycle's group is still up: its obstacles, the bars at any
// angle, and the fence leave every node on the floor.
TEST_F(ArenaSceneTest, RaisedObstaclesAndTheFenceLeaveTheGraphAtTheFloorsHeight) {
    // All groups stand at once here, so a single scan meets every obstacle of the level together
    // with the last tile's fence.
    for (const auto& group : obstacles->ObstacleGroups())
        group->transform()->SetLocalPosition(Vector3::zero());
    const std::vector<arena::ObstacleRotatingBar*> bars =
        obstacles->GetComponentsInChildren<arena::ObstacleRotatingBar>();
    // Without any bar the loop below would turn nothing and still pass.
    ASSERT_FALSE(bars.empty());
    // A bar lies across different nodes at each angle, so one angle alone could miss the nodes it
    // affects.
    for (float angle : {0.0f, 20.0f, 45.0f, 70.0f, 90.0f, 135.0f}) {
        SCOPED_TRACE("bars at " + std::to_string(angle));
        for (arena::ObstacleRotatingBar* bar : bars)
            bar->transform()->SetLocalEulerAngles({0, angle, 0});
        Rescan();
        int walkable = 0;
        for (const nav::GraphNode& node : astar->gridGraph.nodes())
            if (node.Walkable()) {
                ++walkable;
                // A scan that took an obstacle for ground would lift the node to its top, and
                // raised parts reach higher than y 1, far beyond this tolerance.
                ASSERT_NEAR(node.position().y, 0, 0.01f);
            }
        // The heights alone would also pass if nodes under obstacles had dropped out, so the
        // number of walkable nodes must equal the number of all nodes.
        EXPECT_EQ(walkable, astar->gridGraph.CountNodes());
    }
}

TEST_F(ArenaSceneTest, ThePlayersFallIntoATriggerUnderTheWholeFloor) {
    auto* fall = engine::FindObjectOfType<arena::PlatformFallTrigger>();
    ASSERT_NE(fall, nullptr);
    auto* trigger = fall->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(trigger->isTrigger());
    const Bounds area = trigger->bounds();
    // The top of the area lies more than 5 below the floor's surface, so standing or jumping on
    // the tiles does not touch it.
    EXPECT_LT(area.max().y, -5);
    for (arena::Platform* tile : Tiles()) {
        const Bounds b = TileBounds(tile);
        // The probe points are the tile's two opposite corners, each shifted by 10 both ways in x
        // and z, at the height of the area's centre. The outermost are 10 beyond the low corner
        // and 10 beyond the high one. The area is a box, so holding these two means holding all
        // that lies between.
        for (Vector3 edge : {b.min(), b.max()})
            for (float margin : {-10.0f, 10.0f}) {
                const Vector3 below{edge.x + margin, area.center.y, edge.z + margin};
                EXPECT_TRUE(area.Contains(below)) << "well beyond the floor's sides and ends";
            }
    }
}

// References that are followed further are asserted first, so a missing one ends the test instead
// of being dereferenced.
TEST_F(ArenaSceneTest, TheRoundHandlerHasEveryReferenceItIsBuiltWith) {
    ASSERT_TRUE(handler->_uiVirtualTouchZone);
    EXPECT_GT(handler->_uiVirtualTouchZone->radius(), 0);
    ASSERT_TRUE(handler->_countDownUIHandler);
    EXPECT_EQ(handler->_countDownUIHandler->countDownImages.size(), 4u);
    ASSERT_TRUE(handler->_uiController);
    EXPECT_TRUE(handler->_uiController->cycleUIHandlersParent);
    EXPECT_TRUE(handler->_uiController->cycleUIHandlerPrefab);
    EXPECT_TRUE(handler->_uiController->playersLeftUIHandler);
    ASSERT_TRUE(handler->_playerFollowCamera);
    // The offset is read along the world's axes, so a negative z stays behind a player heading +z
    // whichever way the character turns.
    EXPECT_EQ(handler->_playerFollowCamera->Binding, vcam::BindingMode::World);
    EXPECT_GT(handler->_playerFollowCamera->FollowOffset.y, 0);
    EXPECT_LT(handler->_playerFollowCamera->FollowOffset.z, 0) << "behind, heading +z";
    EXPECT_EQ(handler->_playerFollowCamera->FollowOffset.x, 0);
    ASSERT_TRUE(handler->_playerKillCamera);
    ASSERT_TRUE(handler->_playerWonCamera);
    // Both being set is not enough, since the same camera wired to both would pass those two
    // checks.
    EXPECT_NE(handler->_playerKillCamera.get(), handler->_playerWonCamera.get());
}

// The HUD lies over the touch zone and lets every touch through to it: a finger on the pips, the
// players-left text or the countdown steers as anywhere else.
TEST_F(ArenaSceneTest, ATouchOnTheHudReachesTheTouchZoneUnderIt) {
    engine::Screen::SetResolution(540, 960, 160);
    // The canvas has to be on and the HUD filled before the raycast, otherwise nothing would lie
    // over the touch zone and the test would prove little.
    handler->GetComponentInChildren<Lumoworks::MiniGames::MiniGameCanvasHandler>(true)
        ->SetCanvasState(true);
    arena::UIController* hud = handler->_uiController.get();
    hud->CreateUIHandlers(3);
    hud->PlayersLeftUIHandler()->SetPlayersLeftText(5);
    // The parts just created and the new text get a frame before their corners are read.
    engine::World::RunFrames(1);

    std::vector<const engine::Component*> parts{hud->PlayersLeftUIHandler()};
    for (const auto& pip : hud->CycleUIHandlers())
        parts.push_back(pip.get());
    for (const auto& count : handler->_countDownUIHandler->countDownImages)
        parts.push_back(count.get());
    const engine::GameObject* zone = handler->_uiVirtualTouchZone->gameObject();
    for (const engine::Component* part : parts) {
        SCOPED_TRACE(part->name());
        // An overlay canvas's world is the screen's points.
        Vector3 corners[4];
        static_cast<const engine::RectTransform*>(part->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre of the part.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const std::vector<engine::RaycastResult> hits =
            engine::RaycastGraphics({centre.x, centre.y});
        ASSERT_FALSE(hits.empty());
        // Only the front hit counts: a HUD part that took touches itself would come before the
        // zone and fail here.
        EXPECT_EQ(hits.front().gameObject.get(), zone);
    }
}

}  // namespace
}  // namespace arenatest
