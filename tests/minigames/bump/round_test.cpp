// The round: spawning, the count, the win at the target, fillers, the player's falls with the
// second chance, and what the round leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/feedback_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "physics/parent_constraint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "presentation/feedback_service.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_feedback.h"
#include "round_fixture.h"
#include "touch/touch.h"
#include "vcam/virtual_camera.h"

namespace bumptest {
namespace {

using engine::Time;
using engine::Vector3;

// Two entries of two and three riders with the player make six in the list, while enemyCounter
// holds only the five computer riders. Everything is checked between Init and Start, so placement,
// texts, gravity and camera rig must be ready before play begins.
TEST_F(RoundTest, InitPlacesTheRidersOnTheGroundAndThePlayerLastAtItsSpawnPoint) {
    auto level = MakeLevel({{Settings(), 2}, {Settings(), 3}}, 3);
    // Changed after the level is built but before Init, so that the names below can show which
    // entry each rider took its tuning from.
    level->aICharacterSettingsValues[1].characterSettings->rotateSpeed = 5.5f;
    Init(level);

    ASSERT_EQ(handler->allCharacter.size(), 6u);
    EXPECT_EQ(handler->enemyCounter, 5);
    const std::vector<AIEnemy*> riders = ComputerRiders();
    ASSERT_EQ(riders.size(), 5u);
    // A name is the entry's rotateSpeed followed by a number that runs on across the entries: 5.5
    // and the third rider give "5.53", not "5.51".
    const char* names[] = {"3001", "3002", "5.53", "5.54", "5.55"};
    for (size_t i = 0; i < riders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(riders[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(riders[i]->gameObject()->scene(), levelScene) << "riders belong to the level";
        const Vector3 at = riders[i]->transform()->position();
        EXPECT_EQ(at.y, 0);
        EXPECT_LE(std::abs(at.x), kGroundHalf);
        EXPECT_LE(std::abs(at.z), kGroundHalf);
        EXPECT_EQ(riders[i]->characterState, CharacterState::Idle);
    }
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(handler->allCharacter.back().get(), player);
    EXPECT_EQ(player->gameObject()->name(), "Player");
    // The player hangs under its spawn point, so a zero local position means it stands exactly
    // there. The respawn test measures its distance the same way.
    EXPECT_EQ(player->transform()->parent(), handler->playerTransformTarget.get());
    EXPECT_EQ(player->transform()->localPosition(), Vector3());
    EXPECT_EQ(player->moveSpeed, 420);
    EXPECT_EQ(player->ForceValue(), 240);
    EXPECT_EQ(joystick->player.get(), player);
    ASSERT_EQ(rig->sourceCount(), 1);
    EXPECT_EQ(rig->GetSource(0).sourceTransform.get(), player->transform());
    EXPECT_EQ(rig->GetSource(0).weight, 1);
    // Init replaces the world's gravity with a stronger one. It is global state that outlives the
    // scene, which is why the unload tests expect -9.81 again.
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -40, 0));
    EXPECT_EQ(timer->timer, 60);
    EXPECT_EQ(counter->totalCountText->text(), "6");
    EXPECT_EQ(counter->targetCountText->text(), "/3");
    // A rider without a target passes too, since only a target equal to the rider itself is ruled
    // out.
    for (const auto& rider : handler->allCharacter)
        EXPECT_NE(rider->targetCharacter.get(), rider.get()) << "nobody chases itself";
}

// Init alone leaves the fence up and the player unable to move. Start is the step that releases
// the riders and sets the timer going, so a test that calls only Init sees a round standing still.
TEST_F(RoundTest, PlayStartsWithTheFenceDownEveryRiderMovingAndTheIntroCameraOff) {
    Init(MakeLevel(3, 2));
    EXPECT_TRUE(fence->activeSelf());
    EXPECT_FALSE(ThePlayer()->moveActive);
    Start();
    EXPECT_FALSE(fence->activeSelf());
    EXPECT_FALSE(firstCamera->activeSelf());
    EXPECT_TRUE(ThePlayer()->moveActive);
    for (AIEnemy* rider : ComputerRiders())
        EXPECT_TRUE(rider->initControl);
    EXPECT_TRUE(timer->startTimer);
}

// The level gets a countdown of one second and runs for one and a half. Running out neither
// completes the level nor removes a rider: three computer riders and the player are still four.
TEST_F(RoundTest, TheTimersEndChangesNothing) {
    InitAndStart(MakeLevel(3, 2, 1));
    Run(1.5f);
    EXPECT_LE(timer->timer, 0);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(handler->allCharacter.size(), 4u);
    EXPECT_NE(ThePlayer()->characterState, CharacterState::Dead);
}

// Ten computer riders and the player start as eleven. Falls bring the list to four, one above the
// target of three, so the next fall alone decides the round and its effects can be checked one by
// one.
TEST_F(RoundTest, ReachingTheTargetWithThePlayerInWinsAfterASecondWithTheCountBeforeOnTheMenu) {
    InitAndStart(MakeLevel(10, 3));
    EXPECT_EQ(counter->totalCountText->text(), "11");
    EXPECT_EQ(counter->targetCountText->text(), "/3");
    FallUntil(4);
    EXPECT_FALSE(fence->activeSelf());
    EXPECT_EQ(counter->totalCountText->text(), "4");

    Fall(ComputerRiders().front());
    // The 4 is the list's size before this fall took its rider out. Using the size afterwards
    // would give 10 - 3 + 2, an x9.
    EXPECT_EQ(wonMenu->MultiplierText()->text(), "x8") << "10 - 4 + 2";
    EXPECT_TRUE(fence->activeSelf());
    EXPECT_TRUE(failedCamera->enabled()) << "the end camera";
    EXPECT_EQ(counter->totalCountText->text(), "3");
    for (const auto& rider : handler->allCharacter)
        EXPECT_EQ(rider->characterState, CharacterState::Success)
            << ToString(rider->characterState);
    Run(0.9f);
    EXPECT_TRUE(completions.empty()) << "the win waits a second";
    // Together with the 0.9 seconds before, this makes 1.1 and passes the one-second wait. The
    // further second below shows that the win is raised once and not again.
    Run(0.2f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0]);
    Run(1);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RoundTest, ARiderThatLeftOrNeverCameIsIgnored) {
    InitAndStart(MakeLevel(4, 2));
    AIEnemy* rider = ComputerRiders().front();
    Fall(rider);
    ASSERT_EQ(handler->allCharacter.size(), 4u);
    // The rider is already out after its fall, so a second removal must change neither the list
    // nor the text. A null rider is ignored in the same way.
    handler->RemoveCharacter(rider);
    handler->RemoveCharacter(nullptr);
    EXPECT_EQ(handler->allCharacter.size(), 4u);
    EXPECT_EQ(counter->totalCountText->text(), "4");
}

// The reward goes by collisionCharacter, the rider touched last. Of the three others only those
// whose last contact was the fallen rider gain force; riders[2] last touched riders[1] and stays
// at 100.
TEST_F(RoundTest, TheRidersWhoTouchedTheFallenOneLastGrowStrongerAndTheirChaseEnds) {
    InitAndStart(MakeLevel(3, 1));
    const std::vector<AIEnemy*> riders = ComputerRiders();
    AIEnemy* fallen = riders[0];
    riders[1]->collisionCharacter = fallen;
    riders[1]->targetCharacter = fallen;
    ThePlayer()->collisionCharacter = fallen;
    riders[2]->collisionCharacter = riders[1];
    Fall(fallen);
    // The start force of 100 plus the strengthen value of 50 from the default Settings. The player
    // has its own figures, going from 240 to 300.
    EXPECT_EQ(riders[1]->ForceValue(), 150);
    EXPECT_EQ(riders[1]->targetCharacter.get(), nullptr);
    EXPECT_EQ(ThePlayer()->ForceValue(), 300);
    EXPECT_EQ(riders[2]->ForceValue(), 100);
    EXPECT_EQ(fallen->characterState, CharacterState::Dead);
}

// One level and a number of falls, with the start forces expected of the fillers. Each entry gets
// a different force where order matters, because the force is what tells afterwards which entry a
// filler came from.
struct FillerCase {
    const char* name;
    std::vector<std::pair<float, int>> entries;  // start force, riders
    int target;
    int falls;  // of the first computer riders
    std::vector<float> fillerForces;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FillerCase& c, std::ostream* os) {
    *os << c.name;
}

class FillerTest : public RoundTest, public ::testing::WithParamInterface<FillerCase> {};

// Once the target is reached, fillers keep the count at it: celebrating computer riders with the
// tuning of the level's entries in order, the last entry serving past the end.
TEST_P(FillerTest, FillersKeepTheCountAtTheTargetWithTheEntriesInOrder) {
    const FillerCase& c = GetParam();
    std::vector<CharacterSettingsValues> entries;
    for (auto [force, riders] : c.entries)
        entries.push_back({Settings(force), riders});
    InitAndStart(MakeLevel(entries, c.target));
    // Read before the falls, as fillers are named after this number and must not raise it.
    const int spawned = handler->enemyCounter;
    for (int i = 0; i < c.falls; ++i)
        Fall(ComputerRiders().front());

    std::vector<float> forces;
    for (AIEnemy* rider : ComputerRiders()) {
        // Searching from position 0 matches only names that start with "Test". Spawned riders are
        // named after their rotate speed and are skipped, so the list below holds fillers alone,
        // in list order.
        if (rider->gameObject()->name().rfind("Test", 0) != 0) continue;
        EXPECT_EQ(rider->gameObject()->name(), "Test" + std::to_string(spawned));
        EXPECT_EQ(rider->characterState, CharacterState::Success);
        forces.push_back(rider->ForceValue());
    }
    EXPECT_EQ(forces, c.fillerForces);
    EXPECT_EQ(handler->enemyCounter, spawned) << "fillers are not counted";
    // The player adds one to the spawned riders and each fall takes one away, but never below the
    // target. Four riders, four falls and a target of 3 give max(3, 4 + 1 - 4) = 3.
    EXPECT_EQ(static_cast<int>(handler->allCharacter.size()),
              std::max(c.target, spawned + 1 - c.falls));
    EXPECT_EQ(counter->totalCountText->text(), std::to_string(handler->CharacterCountForSetText()));
}

// In EntriesInOrder three riders and the player are four; one fall leaves three, so a target of 6
// needs three fillers, one from each entry. In TheLastEntryPastTheEnd three become two and a
// target of 5 again needs three, but with only two entries the second serves twice. In
// OneForEachFallAfterIt the first two falls go from five to the target of 3, and only the last two
// bring a filler.
INSTANTIATE_TEST_SUITE_P(
    Fillers, FillerTest,
    ::testing::Values(
        FillerCase{"NoneBeforeTheTarget", {{150, 4}}, 3, 2, {}},
        FillerCase{"OneForEachFallAfterIt", {{150, 4}}, 3, 4, {150, 150}},
        FillerCase{"EntriesInOrder", {{150, 1}, {160, 1}, {170, 1}}, 6, 1, {150, 160, 170}},
        FillerCase{"TheLastEntryPastTheEnd", {{150, 1}, {160, 1}}, 5, 1, {150, 160, 160}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no entries the player is alone and already below the target of 2. Its fall leaves a gap
// that has no tuning to be filled from, so the list stays empty and the log tells why.
TEST_F(RoundTest, WithoutEntriesThereIsNoFillerAndTheGapIsLogged) {
    InitAndStart(MakeLevel(std::vector<CharacterSettingsValues>{}, 2));
    ASSERT_EQ(handler->allCharacter.size(), 1u);
    Fall(ThePlayer());
    EXPECT_TRUE(handler->allCharacter.empty());
    EXPECT_TRUE(logs.Contains("no computer rider settings to fill the round with"));
}

TEST_F(RoundTest, ARiderOffTheEdgeFallsIntoTheTriggerLeavesAndIsGoneLater) {
    InitAndStart(MakeLevel(3, 1));
    AIEnemy* rider = ComputerRiders().front();
    // The Ref turns false once the rider is destroyed, which the last wait polls for. The plain
    // pointer cannot show that and must not be followed after that point.
    engine::Ref<AIEnemy> ref(rider);
    // Two metres past the edge, so nothing holds the rider up. Under a gravity of 40 a drop of 8 m
    // from rest takes about 0.63 seconds, within the one second allowed below.
    rider->rb()->SetPosition({kGroundHalf + 2, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !InRound(rider); }, 1));
    EXPECT_EQ(rider->characterState, CharacterState::Dead);
    EXPECT_EQ(counter->totalCountText->text(), "3");
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 2.1f));
}

TEST_F(RoundTest, AFeedbackTextPopsUpWithTheMessageAtARandomPlaceAndSize) {
    content::RegisterFeedbackTemplates();
    {
        engine::World::BuildScope build;
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("FeedbackCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Lumoworks::FeedbackSystem::FeedbackService>()->feedbackPrefabs = {
            Lumoworks::PanelSystem::PanelTemplate::Of<Lumoworks::FeedbackSystem::TextFeedback>(
                engine::Templates::Find(content::kTextFeedbackTemplate))};
    }
    // Place and size are random, so one text would prove little; twenty are drawn and each is held
    // to the ranges.
    for (int i = 0; i < 20; ++i) {
        handler->CreateFeedBackText("Bump!");
        auto* made = engine::FindObjectOfType<Lumoworks::FeedbackSystem::TextFeedback>();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Text(), "Bump!");
        const engine::Vector2 at = made->AppearPosition();
        // Both coordinates must be whole numbers, with the upper bound left out: x from -100 to -1
        // and y from 500 to 599. The scale is not whole and may reach its upper bound of 2.
        EXPECT_EQ(at.x, std::floor(at.x));
        EXPECT_GE(at.x, -100);
        EXPECT_LT(at.x, 0);
        EXPECT_EQ(at.y, std::floor(at.y));
        EXPECT_GE(at.y, 500);
        EXPECT_LT(at.y, 600);
        EXPECT_GE(made->Scale(), 1.5f);
        EXPECT_LE(made->Scale(), 2);
        EXPECT_TRUE(made->IsAppearing() || made->IsVisible());
        // Each text is destroyed and a frame is run before the next one, otherwise the search by
        // type could return the earlier text.
        engine::Destroy(made->gameObject());
        Run(kFrame);
    }
}

// Respawn puts the player at the end of the list straight away, without waiting for the move back
// to the spawn point. A second call must not enter it twice, or the count would be one too high.
TEST_F(RoundTest, TheRevivedPlayerIsBackInTheRoundAtOnce) {
    InitAndStart(MakeLevel(3, 1));
    Player* player = ThePlayer();
    Fall(player);
    ASSERT_FALSE(InRound(player));
    player->Respawn();
    EXPECT_TRUE(InRound(player));
    EXPECT_EQ(handler->allCharacter.back().get(), player);
    player->Respawn();
    EXPECT_EQ(handler->allCharacter.size(), 4u) << "once";
}

// Five computer riders and the player are six. The player falls first, then two more, so the
// target of 3 is met by computer riders only and no win may start.
TEST_F(RoundTest, TheTargetReachedWithThePlayerOutWinsNothingUntilARevive) {
    InitAndStart(MakeLevel(5, 3));
    Player* player = ThePlayer();
    Fall(player);
    EXPECT_FALSE(InRound(player));
    EXPECT_EQ(player->characterState, CharacterState::Dead);
    FallUntil(3);
    EXPECT_FALSE(fence->activeSelf()) << "nobody celebrates";
    for (const auto& rider : handler->allCharacter)
        EXPECT_NE(rider->characterState, CharacterState::Success);
    // This would leave two riders, so a filler brings the list back to three. The round goes on at
    // its target until the player decides about the second chance.
    Fall(ComputerRiders().front());
    EXPECT_EQ(handler->allCharacter.size(), 3u) << "a filler";
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 1.5f));
    EXPECT_TRUE(completions.empty());

    Popup()->OnRetryButtonTap();
    EXPECT_TRUE(InRound(player));
    // Gives the move back to the spawn point time to end, so that the player is Idle and can take
    // part in a win.
    Run(0.6f);
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_TRUE(completions.empty());
    // The three riders and the revived player are four, so this fall meets the target again, now
    // with the player in.
    Fall(ComputerRiders().front());
    EXPECT_EQ(player->characterState, CharacterState::Success) << "the revive armed the win again";
    EXPECT_EQ(wonMenu->MultiplierText()->text(), "x4") << "5 - 3 + 2";
    Run(1.1f);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(RoundTest, APlayerFallenOffTheGroundIsNotCountedForTheWinWhileStillInTheList) {
    InitAndStart(MakeLevel(4, 3));
    Player* player = ThePlayer();
    Run(0.1f);
    player->rb()->SetPosition({kGroundHalf + 5, 0, 0});
    // The limit of 0.2 seconds is far shorter than the drop to the trigger, so the player is
    // already Dead while the trigger has not yet taken it out of the list. Being in the list is
    // therefore not enough for a win; the state counts as well.
    ASSERT_TRUE(RunUntil([&] { return player->characterState == CharacterState::Dead; }, 0.2f));
    ASSERT_TRUE(InRound(player)) << "the trigger is still below it";
    FallUntil(3);
    EXPECT_FALSE(fence->activeSelf());
    for (const auto& rider : handler->allCharacter)
        EXPECT_NE(rider->characterState, CharacterState::Success);
    Run(1.5f);
    EXPECT_TRUE(completions.empty()) << "the second chance waits";
}

TEST_F(RoundTest, TheFirstFallStopsTimeOverUnscaledSecondsThenOffersTheSecondChance) {
    InitAndStart(MakeLevel(4, 2));
    Run(0.2f);
    Player* player = ThePlayer();
    const float timeBefore = timer->timer;
    // Dead is called directly and no trigger is reached, so the player stays in the list. This
    // matters for the multiplier at the second fall.
    player->Dead();
    EXPECT_EQ(handler->failCounter, 1);
    Run(0.45f);
    // The ramp goes from 1 to 0 in about 0.9 seconds, so 0.45 gives 1 - 0.45 / 0.9 = 0.5. On
    // scaled time the ramp would slow itself down and still stand near 0.6 here.
    EXPECT_NEAR(Time::timeScale(), 0.5f, 0.03f) << "a linear ramp on unscaled time";
    EXPECT_EQ(Popup(), nullptr);
    Run(0.47f);
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(handler->revealPopup.get(), Popup());
    const float frozen = timer->timer;
    EXPECT_LT(frozen, timeBefore);
    Run(1);
    // The round's countdown runs on scaled time and must not lose anything while the popup is
    // open, hence the exact comparison.
    EXPECT_EQ(timer->timer, frozen);
    EXPECT_TRUE(completions.empty());

    Popup()->OnRetryButtonTap();
    EXPECT_EQ(Time::timeScale(), 1);
    // The body is kinematic during the move back, so gravity and contacts cannot pull it off its
    // way. It must be released at the end, or the player would no longer react to the physics.
    EXPECT_TRUE(player->rb()->isKinematic());
    Run(0.55f);
    EXPECT_EQ(player->characterState, CharacterState::Idle);
    EXPECT_FALSE(player->rb()->isKinematic());
    EXPECT_LT((player->transform()->localPosition()).magnitude(), 0.05f);
    EXPECT_TRUE(playingCamera->enabled());

    // The second chance is given once. This time the fail menu comes at once, time keeps running,
    // and the failed level is reported about half a second later.
    player->Dead();
    EXPECT_EQ(handler->failCounter, 2);
    EXPECT_EQ(failMenu->MultiplierText()->text(), "x 1") << "4 - 5 + 2: the player still counted";
    EXPECT_TRUE(failedCamera->enabled());
    EXPECT_EQ(Time::timeScale(), 1) << "no second ramp";
    Run(0.45f);
    EXPECT_TRUE(completions.empty());
    Run(0.1f);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(RoundTest, DecliningTheSecondChanceLeavesTheLevelToThePopupsSkip) {
    InitAndStart(MakeLevel(4, 2));
    Fall(ThePlayer());
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, 1.5f));
    Popup()->OnNoThanksButtonPressed();
    EXPECT_EQ(Time::timeScale(), 1);
    Run(2.5f);
    EXPECT_TRUE(completions.empty()) << "a failed report before the skip's would count it twice";
    EXPECT_EQ(game->CurrentGameState(), Lumoworks::GameSystem::GameState::Skipped);
}

TEST_F(RoundTest, WithoutASecondChancePopupTimeRunsAgainAndTheLevelFails) {
    // Emptied before the round starts, so the second chance has nothing to be made from. No popup
    // will then set time running again, and the round has to do it itself.
    popups->popupPrefabs.clear();
    InitAndStart(MakeLevel(4, 2));
    Fall(ThePlayer());
    Run(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(logs.Contains("The second chance popup could not be made; the level fails"));
    // Here the player went through the trigger and left the list, so four are counted, where a
    // direct call of Dead still counts five.
    EXPECT_EQ(failMenu->MultiplierText()->text(), "x 2") << "4 - 4 + 2";
    EXPECT_EQ(completions, std::vector<bool>{true});
}

// Unloading takes several steps of the world, so it is polled until done. The function returns
// void because a fatal GoogleTest assertion needs that; a failure leaves only this function, and
// the calling test goes on.
void UnloadLevel(engine::Scene* scene) {
    auto unload = engine::SceneManager::UnloadSceneAsync(scene);
    ASSERT_TRUE(engine::World::RunUntil([&] { return unload->isDone(); }, 60));
}

TEST_F(RoundTest, GravityAndTimeScaleComeBackOnlyWhenTheRoundGoes) {
    InitAndStart(MakeLevel(4, 2));
    ThePlayer()->Dead();
    // Stops in the middle of the ramp, with the time scale near 0.44, so that the unload meets a
    // changed time scale as well as changed gravity.
    Run(0.5f);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -40, 0));
    EXPECT_LT(Time::timeScale(), 1);
    UnloadLevel(levelScene);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Time::timeScale(), 1);
}

// Something of the round is waiting when its scene goes: none of it may act afterwards.
class UnloadTest;

// The function brings a running round to the point where something is still outstanding and
// returns without waiting for it. The unload follows directly.
struct PendingCase {
    const char* name;
    std::function<void(UnloadTest&)> pending;
};

void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases are plain lambdas and cannot reach the protected members of RoundTest. The using
// declarations make the needed ones public here; a case that needs another member has to add it to
// the list.
class UnloadTest : public RoundTest, public ::testing::WithParamInterface<PendingCase> {
  public:
    using RoundTest::ComputerRiders;
    using RoundTest::Contact;
    using RoundTest::Fall;
    using RoundTest::FallUntil;
    using RoundTest::joystick;
    using RoundTest::Popup;
    using RoundTest::Run;
    using RoundTest::ThePlayer;
};

TEST_P(UnloadTest, NothingOfTheRoundActsAfterItsSceneIsUnloaded) {
    InitAndStart(MakeLevel(4, 2));
    GetParam().pending(*this);
    UnloadLevel(levelScene);
    EXPECT_EQ(engine::FindObjectOfType<CharacterBase>(true), nullptr);
    // Longer than the one second of a win and the half second of a failed report, so anything
    // still scheduled would show itself in the checks below.
    Run(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(completions.empty());
    // The touch event is static and outlives the scene. A joystick that stayed subscribed would be
    // called after its destruction.
    EXPECT_EQ(::touch::Touch::OnFingerUpdate().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pending, UnloadTest,
    ::testing::Values(PendingCase{"TheTimeStop", [](UnloadTest& t) { t.ThePlayer()->Dead(); }},
                      PendingCase{"TheWin", [](UnloadTest& t) { t.FallUntil(2); }},
                      PendingCase{"TheFailedMenu",
                                  [](UnloadTest& t) {
                                      t.ThePlayer()->Dead();
                                      // The popup exists only after the time stop has run its 0.9
                                      // seconds; without this wait Popup() would be null in the
                                      // next step. The respawn case needs it for the same reason.
                                      t.Run(1);
                                      t.Popup()->OnRetryButtonTap();
                                      t.Run(0.6f);
                                      t.ThePlayer()->Dead();
                                  }},
                      PendingCase{"TheRespawnMove",
                                  [](UnloadTest& t) {
                                      t.ThePlayer()->Dead();
                                      t.Run(1);
                                      t.Popup()->OnRetryButtonTap();
                                  }},
                      PendingCase{"TheInputPauseAndAFallenRider",
                                  [](UnloadTest& t) {
                                      // The contact uses the first rider and the fall the last, so
                                      // the two stay independent. One fall of five leaves four,
                                      // above the target of 2, and no win gets mixed into this
                                      // case.
                                      AIEnemy* rider = t.ComputerRiders().front();
                                      t.Contact(*t.ThePlayer(), *rider, {0, 0, 0.6f});
                                      t.Fall(t.ComputerRiders().back());
                                  }},
                      PendingCase{"TheJoystickBinding", [](UnloadTest&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bumptest
