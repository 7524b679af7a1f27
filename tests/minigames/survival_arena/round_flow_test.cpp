// The round: spawning on free nodes, the start order and the three ends of the round.

#include <gtest/gtest.h>

#include <string>

#include "character/character_input.h"
#include "character/touch_zone.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "haptics/haptics.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/graph_node.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "round_fixture.h"
#include "tasks/task.h"
#include "touch/touch.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace arenatest {
namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using arena::AIBehaviour;

// Height above the node under it (the grid's ground is at y 0).
float Height(const engine::Component& c) {
    return c.transform()->position().y;
}

// One dummy, two regular and one expert player plus the human make five spawns. The test checks
// who was created, in what order, where they stand and how many node searches it took to place
// them.
TEST_F(RoundTest, PlayersSpawnOneAfterAnotherEachOnAFreshSearch) {
    Init(MakeLevel(1, 2, 1, {QuietCycle()}));
    ASSERT_NE(handler->GetPlayerHuman(), nullptr);
    ASSERT_EQ(handler->PlayerAis().size(), 4u);
    // PlayerAis() is filled kind by kind, dummies first, then regulars, then experts, whatever the
    // order of the spawn positions.
    const AIBehaviour kinds[] = {AIBehaviour::Dummy, AIBehaviour::Regular, AIBehaviour::Regular,
                                 AIBehaviour::Expert};
    for (size_t i = 0; i < 4; ++i) {
        const arena::PlayerAI* ai = handler->PlayerAis()[i].get();
        EXPECT_EQ(ai->aiBehaviour(), kinds[i]) << i;
        EXPECT_EQ(ai->transform()->parent(), handler->transform());
        // Computer players may stand anywhere from 0.25 to 1 above their node, while the human is
        // checked against exactly 0.5 below. The 1e-4 only absorbs float error at the two bounds.
        EXPECT_GE(Height(*ai), 0.25f - 1e-4f);
        EXPECT_LE(Height(*ai), 1.0f + 1e-4f);
        EXPECT_FALSE(ai->IsDead());
    }
    EXPECT_NEAR(Height(*handler->GetPlayerHuman()), 0.5f, 1e-4f);
    EXPECT_EQ(handler->GetPlayerHuman()->transform()->parent(), handler->transform());
    const int nodes = kGridSide * kGridSide;
    EXPECT_EQ(handler->ReachableNodes().size(), static_cast<size_t>(nodes));
    // One search at the start, then one per player.
    EXPECT_EQ(logs.Count("Reachable Nodes:" + std::to_string(nodes)), 6);
    // Only the five searches made for players log this line; the first search does not. The number
    // stays at 100 for each of them, so a player already placed does not take its node out of the
    // free ones.
    EXPECT_EQ(logs.Count("NotOccupiedNodes Nodes:" + std::to_string(nodes)), 5);
    EXPECT_EQ(PlayersLeftText(), "Players Left: 6") << "4 × 1.5";
    EXPECT_TRUE(PlayersLeftShown());
    EXPECT_TRUE(completions.empty());
}

// With no enemy in the arena the free nodes are as many as the reachable ones, so nothing is
// filtered out. The search comes back as a task, which is why frames are run until it completes
// before Result() is read.
TEST_F(RoundTest, NodesUnderEnemiesAreNotFree) {
    Init(MakeLevel(0, 0, 0, {QuietCycle()}));
    auto* enemies = handler->GetEnemyController();
    EXPECT_TRUE(enemies->GetAllEnemies().empty());
    tasks::Task<std::vector<nav::GraphNode*>> all = handler->GetNotOccupiedNodes();
    ASSERT_TRUE(RunUntil([&] { return all.IsCompleted(); }, 1));
    EXPECT_EQ(all.Result().size(), handler->ReachableNodes().size());
}

// The sampler turns down every node, so each search comes back empty and placement has to fall
// back. The round must still place all its players and report one error for each.
TEST_F(RoundTest, WithoutAFreeNodePlayersTakeTheNodeNearestTheEnemyController) {
    astar->gridGraph.sampler = [](engine::Vector3) { return nav::NodeSample{false, 0.0f}; };
    // The scan has to come after the sampler is set and before Init, because Init already searches
    // the graph for spawn nodes.
    astar->Scan();
    Init(MakeLevel(0, 1, 0, {QuietCycle()}));
    EXPECT_TRUE(handler->ReachableNodes().empty());
    // One search at the start, one for the human and one for the single computer player.
    EXPECT_EQ(logs.Count("Reachable Nodes:0"), 3);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "no free node"), 2) << "one per player";
    const engine::Vector3 centre = handler->GetEnemyController()->transform()->position();
    const engine::Vector3 human = handler->GetPlayerHuman()->transform()->position();
    EXPECT_NEAR(human.x, centre.x, 1e-4f);
    EXPECT_NEAR(human.z, centre.z, 1e-4f);
    // The fallback keeps the human's usual height of 0.5, now measured from the enemy controller
    // instead of a node.
    EXPECT_NEAR(human.y, centre.y + 0.5f, 1e-4f);
    ASSERT_EQ(handler->PlayerAis().size(), 1u);
    EXPECT_NEAR(handler->PlayerAis()[0]->transform()->position().x, centre.x, 1e-4f);
}

TEST_F(RoundTest, TheRoundStartsAfterTheCountDown) {
    // A window of 30 s keeps the cycle from ending the round while the countdown and the hint are
    // being checked.
    Init(MakeLevel(0, 2, 0, {QuietCycle(30)}));
    arena::PlayerHuman* human = handler->GetPlayerHuman();
    auto* input = human->GetComponent<character::CharacterInput>();
    auto* cycles = handler->GetCycleController();
    EXPECT_FALSE(input->enabled()) << "input stays off until the countdown ends";
    for (const auto& ai : handler->PlayerAis())
        EXPECT_FALSE(ai->aiPath()->canMove);
    Start();
    // The countdown takes 0.1 + 3 × 0.5 = 1.6 s, so 1.5 s stops just short of its end. The wait of
    // 0.3 s below then reaches 1.8 s, which leaves 0.2 s of slack.
    Run(1.5f);
    EXPECT_FALSE(cycles->CanCycle) << "0.1 s and three images of 0.5 s";
    EXPECT_FALSE(input->enabled());
    ASSERT_TRUE(RunUntil([cycles] { return cycles->CanCycle; }, 0.3f));
    EXPECT_TRUE(input->enabled());
    for (const auto& ai : handler->PlayerAis()) {
        EXPECT_TRUE(ai->aiPath()->canMove);
        EXPECT_TRUE(ai->GetComponent<character::CharacterInput>()->enabled());
    }
    EXPECT_TRUE(handler->_playerFollowCamera->enabled());
    EXPECT_EQ(handler->_playerFollowCamera->Follow.get(), human->CameraRoot());
    EXPECT_EQ(handler->_playerFollowCamera->LookAt.get(), human->CameraRoot());
    // Kept as a handle: the hint is destroyed once it has hidden.
    const engine::Ref<Lumoworks::TutorialSystem::EightSlideHandTutorial> tutorial =
        engine::FindObjectOfType<Lumoworks::TutorialSystem::EightSlideHandTutorial>();
    ASSERT_TRUE(tutorial);
    EXPECT_FLOAT_EQ(tutorial->Duration(), 1);
    // The hint needs a moment to come up, so being half way through appearing counts as well.
    Run(0.1f);
    EXPECT_TRUE(tutorial->IsVisible() || tutorial->IsAppearing());
    touch::Touch::SimulateDown(0, {100, 100});
    // After 0.6 s the hint may be hidden or already destroyed. The check therefore tests the
    // handle before it calls IsVisible().
    Run(0.6f);
    EXPECT_FALSE(tutorial && tutorial->IsVisible()) << "the first finger hides the hint";
    touch::Touch::SimulateUp(0, {100, 100});
}

// The zone's move event is raised directly, without a touch. No frame runs before the checks, so
// the listener must write the value to the human's input within the call, with both signs kept.
TEST_F(RoundTest, TheTouchZoneSteersTheHuman) {
    InitAndStart(MakeLevel(0, 0, 0, {QuietCycle(30)}));
    auto* input = handler->GetPlayerHuman()->GetComponent<character::CharacterInput>();
    handler->_uiVirtualTouchZone->onMove().Invoke({0.5f, -0.25f});
    EXPECT_FLOAT_EQ(input->move().x, 0.5f);
    EXPECT_FLOAT_EQ(input->move().y, -0.25f);
}

// The end cameras get their targets during Init, before play starts, so ending the round only has
// to switch one of them on. They aim at a ragdoll bone and not at the player's own transform.
TEST_F(RoundTest, TheEndCamerasOrbitTheRootBone) {
    Init(MakeLevel(0, 0, 0, {QuietCycle(30)}));
    engine::Transform* root = handler->GetPlayerHuman()->GetRagdollHandler()->GetBoneByName(
        SurvivalArenaMiniGameHandler::kRootBoneName);
    ASSERT_NE(root, nullptr);
    for (vcam::FreeLookCamera* camera :
         {handler->_playerKillCamera.get(), handler->_playerWonCamera.get()}) {
        EXPECT_EQ(camera->Follow.get(), root);
        EXPECT_EQ(camera->LookAt.get(), root);
    }
}

// How a round ends, and what follows it that must not end it again.
enum class End { HumanDies, LastAIDies, LastCycle };

// One way to end the round. The name becomes the test's suffix, and isFail is the value the
// completion must carry as well as the choice between the two end cameras.
struct EndCase {
    const char* name;
    End end;
    bool isFail;
};

class RoundEndTest : public RoundTest, public ::testing::WithParamInterface<EndCase> {};

// Every case kills the first computer player, then lets the round end in its own way, and finally
// sets off the triggers that are still left. Exactly one completion may come out of it.
TEST_P(RoundEndTest, TheRoundCompletesOnceWhateverFollows) {
    const EndCase& c = GetParam();
    // The 0.5 s window lets the only cycle run out within the 3 s wait below. The other cases use
    // 30 s so that the cycle cannot end the round before the death they test.
    InitAndStart(MakeLevel(0, 2, 0, {QuietCycle(c.end == End::LastCycle ? 0.5f : 30)}));
    arena::PlayerHuman* human = handler->GetPlayerHuman();
    arena::PlayerAI* first = handler->PlayerAis()[0].get();
    arena::PlayerAI* second = handler->PlayerAis()[1].get();
    Die(*first);
    EXPECT_FALSE(handler->IsGameFinished()) << "one of two computer players left";
    EXPECT_EQ(PlayersLeftText(), "Players Left: 2") << "1 × 1.5 rounded up";
    // Drops what was played up to here, so that the check below sees only haptics from the end of
    // the round.
    haptics::Haptics::ClearRecord();
    switch (c.end) {
        case End::HumanDies:
            Die(*human);
            break;
        case End::LastAIDies:
            Die(*second);
            break;
        // Nothing to trigger: the frames run below let the cycle finish by itself.
        case End::LastCycle:
            break;
    }
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 3));
    EXPECT_TRUE(handler->IsGameFinished());
    EXPECT_EQ(completions.front(), c.isFail);
    const bool successHaptic =
        !haptics::Haptics::played().empty() &&
        haptics::Haptics::played().back().pattern == haptics::HapticPattern::Success;
    // Surviving the last cycle is a win too, but only the death of the last computer player ends
    // with the success haptic.
    EXPECT_EQ(successHaptic, c.end == End::LastAIDies);
    EXPECT_FALSE(human->GetComponent<character::CharacterInput>()->enabled());
    for (const auto& ai : handler->PlayerAis())
        EXPECT_FALSE(ai->aiPath()->canMove);
    vcam::FreeLookCamera* shown =
        c.isFail ? handler->_playerKillCamera.get() : handler->_playerWonCamera.get();
    vcam::FreeLookCamera* other =
        c.isFail ? handler->_playerWonCamera.get() : handler->_playerKillCamera.get();
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(other->enabled());
    // A constant axis value turns the camera without any player input.
    EXPECT_FLOAT_EQ(shown->XAxis.InputAxisValue, 0.1f);
    // Only computer players count. When the human dies the number is still 1, from the first
    // computer player killed above.
    const int dead = c.end == End::LastAIDies ? 2 : 1;
    EXPECT_EQ(wonMenu->MultiplierText()->text(), "x" + std::to_string(dead))
        << "the dead, not the shown count";
    // Both menus get the number whichever way the round ended. The fail menu writes a space after
    // the x, the won menu does not.
    EXPECT_EQ(failMenu->MultiplierText()->text(), "x " + std::to_string(dead));

    // Later triggers change the text at most.
    if (!human->IsDead()) Die(*human);
    // The IsDead checks skip whoever died to end the round, so each player dies once at most. By
    // now no computer player is left, which also hides the players-left text.
    if (!second->IsDead()) Die(*second);
    Run(2);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(PlayersLeftShown());
    EXPECT_EQ(logs.Count("already completed"), 0) << "nothing asked for a second completion";
}

// Running out of cycles is a win although a computer player is still alive. The last argument
// names the tests, as in Ends/RoundEndTest.TheRoundCompletesOnceWhateverFollows/HumanDies, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, RoundEndTest,
                         ::testing::Values(EndCase{"HumanDies", End::HumanDies, true},
                                           EndCase{"LastAIDies", End::LastAIDies, false},
                                           EndCase{"LastCycle", End::LastCycle, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a threshold of 2 the round ends at the third of five deaths, while two computer players and
// the human are still alive.
TEST_F(RoundTest, TheRoundIsWonWhenTheComputerPlayersDropToTheThreshold) {
    auto level = MakeLevel(0, 5, 0, {QuietCycle(30)});
    level->forceLevelCompleteAICount = 2;
    InitAndStart(level);
    // The shown count is the living times 1.5, rounded up: 4 gives 6, 3 gives 4.5 and so 5, 2
    // gives 3.
    const char* shown[] = {"Players Left: 6", "Players Left: 5", "Players Left: 3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(handler->IsGameFinished()) << i << " dead";
        Die(*handler->PlayerAis()[static_cast<size_t>(i)]);
        EXPECT_EQ(PlayersLeftText(), shown[i]);
    }
    EXPECT_TRUE(handler->IsGameFinished()) << "two of five left";
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 3));
    EXPECT_FALSE(completions.front());
    EXPECT_EQ(wonMenu->MultiplierText()->text(), "x3");
}

// Having no computer players from the start is not the same as having lost the last one: the count
// is 0 and hidden, yet the round goes on.
TEST_F(RoundTest, ARoundWithoutComputerPlayersShowsNoCount) {
    InitAndStart(MakeLevel(0, 0, 0, {QuietCycle(30)}));
    EXPECT_FALSE(PlayersLeftShown());
    EXPECT_EQ(handler->GetPlayerAICountModified(), 0);
    EXPECT_EQ(handler->GetRandomPlayerAI(), nullptr);
    Run(1);
    EXPECT_TRUE(completions.empty()) << "only the cycles or the human's death can end it";
}

// A count of zero or below gives an empty list. Otherwise exactly as many targets come back as
// were asked for, each of them from the handler's own list.
TEST_F(RoundTest, RandomPatrolTargetsAreDrawnFromTheScene) {
    Init(MakeLevel(0, 0, 0, {QuietCycle(30)}));
    for (int count : {0, -1})
        EXPECT_TRUE(handler->GetRandomPatrolTargets(count).empty()) << count;
    const auto drawn = handler->GetRandomPatrolTargets(7);
    EXPECT_EQ(drawn.size(), 7u);
    for (const auto& target : drawn)
        EXPECT_NE(
            std::find(handler->PatrolTargets().begin(), handler->PatrolTargets().end(), target),
            handler->PatrolTargets().end());
    // With nothing to draw from, the list comes back empty and the single draw returns null, so
    // callers have to check for both.
    handler->_patrolTargets.clear();
    EXPECT_TRUE(handler->GetRandomPatrolTargets(3).empty());
    EXPECT_EQ(handler->GetRandomPatrolTarget(), nullptr);
}

// A level without cycles logs one error and still plays: one pip, one cycle, and a win when that
// cycle is over.
TEST_F(RoundTest, AnEmptyCycleListPlaysOneDefaultCycle) {
    Init(MakeLevel(0, 0, 0, {}));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "no cycles"), 1);
    EXPECT_EQ(handler->GetUIController()->CycleUIHandlers().size(), 1u);
    EXPECT_EQ(handler->GetCycleController()->TotalCycleCount(), 1);
    Start();
    // The countdown of 1.6 s and the window of 10 s make 11.6 s, so 15 s leaves room for the steps
    // around them.
    ASSERT_TRUE(RunUntil([this] { return !completions.empty(); }, 15)) << "10 s window";
    EXPECT_FALSE(completions.front());
}

// Destroys the round in the middle of play. Its cycles, 3 × 0.5 s of firing, would be over well
// within the 6 s that follow, so a sequence still running would raise a completion.
TEST_F(RoundTest, TheRoundsSequencesEndWithIt) {
    InitAndStart(MakeLevel(0, 1, 0, {QuietCycle(0.5f), QuietCycle(0.5f), QuietCycle(0.5f)}));
    engine::Destroy(handler->gameObject());
    Run(0.1f);
    // A finger goes down after the round is gone, because the first touch is also what the hint
    // reacts to.
    touch::Touch::SimulateDown(0, {100, 100});
    Run(6);
    touch::Touch::SimulateUp(0, {100, 100});
    Run(0.1f);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, ""), 0) << "no sequence outlived the round";
}

}  // namespace
}  // namespace arenatest
