/*
 * Runs a round of the arena from spawning to the end menus. Init() finds the controllers and
 * starts InitLevelAsync(), which spawns the contestants on free graph nodes and then raises
 * isInitialized; LevelStartedAsync() waits for that flag, counts down and releases everyone. From
 * then on events drive it: the human's death, computer players' deaths and the last cycle's
 * completion all lead to FinishRound(), which lets one outcome through to CompleteLevelAsync().
 * The contestant list, the reachable nodes and isGameFinished are shared by these steps, many of
 * which span several frames, so references are checked again after waits.
 */
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/character_input.h"
#include "character/touch_zone.h"
#include "core/ienumerable_extensions.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "haptics/haptics.h"
#include "minigames/survival_arena/ai_behaviour.h"
#include "minigames/survival_arena/count_down_ui_handler.h"
#include "minigames/survival_arena/cycle_controller.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "nav/astar_path.h"
#include "nav/graph_node.h"
#include "presentation/camera_service.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/menu_service.h"
#include "presentation/tutorial_service.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "touch/touch.h"
#include "vcam/free_look_camera.h"
#include "vcam/virtual_camera.h"

namespace Lumoworks::MiniGames::SurvivalArena {

namespace {

// Asks whether the service exists before fetching it, so callers have just a null to test.
template <class T>
T* ServiceOrNull() {
    return Lumo::HasService<T>() ? Lumo::GetService<T>() : nullptr;
}

template <class Menu>
void SetMenuText(int count) {
    auto* menus = ServiceOrNull<MenuSystem::MenuService>();
    if (Menu* menu = menus ? menus->Get<Menu>() : nullptr) menu->SetText(count);
}

}  // namespace

void SurvivalArenaMiniGameHandler::Init(std::shared_ptr<SurvivalArenaMiniGame> level) {
    BaseSceneLevelHandler::Init(std::move(level));
    if (!currentLevel) {
        engine::Log::Error("SurvivalArenaMiniGameHandler: the level is missing!");
        // Leaves before InitLevelAsync() starts, so isInitialized stays false and
        // LevelStartedAsync() doesn't get past its first wait.
        return;
    }
    if (currentLevel->CycleDatas().empty())
        engine::Log::Error(
            "SurvivalArenaMiniGameHandler: the level has no cycles; one default "
            "cycle is played!");
    _platformController = GetComponentInChildren<PlatformController>(true);
    _enemyController = GetComponentInChildren<EnemyController>(true);
    _cycleController = GetComponentInChildren<CycleController>(true);
    _obstacleController = GetComponentInChildren<ObstacleController>(true);
    if (_obstacleController) _obstacleController->Init();
    if (_countDownUIHandler) _countDownUIHandler->Init();
    if (_uiController) _uiController->Initialize(this);
    // Zero hides the display until the computer players have been spawned and counted.
    SetPlayersLeftText(0);
    tasks::BindTo(*this, InitLevelAsync()).Forget();
}

tasks::Task<> SurvivalArenaMiniGameHandler::InitLevelAsync() {
    // The order matters: the displayed count needs the spawned computer players, and the
    // controllers are set up once the contestants exist.
    co_await FindReachableNodes();
    co_await SpawnAndInitPlayerHuman();
    co_await SpawnAndInitPlayerAIs();
    SetPlayersLeftText(GetPlayerAICountModified());
    if (_platformController) _platformController->Init(this);
    // Not awaited, like the cycle controller's InitAsync() below, so isInitialized doesn't tell
    // that either has finished.
    if (_enemyController) tasks::BindTo(*this, _enemyController->InitAsync(this)).Forget();
    if (_cycleController) {
        tasks::BindTo(*this, _cycleController->InitAsync(this)).Forget();
        _cycleController->StartFirstCycle();
        cycleCompletedToken = _cycleController->OnCycleCompleted.Subscribe(
            lifetime(), [this](int index) { OnCycleCompleted(index); });
    }
    fingerUpdateToken = touch::Touch::OnFingerUpdate().Subscribe(
        lifetime(), [this](const touch::Finger& finger) { OnFingerUpdate(finger); });
    co_await tasks::Seconds(kSettleDelay);
    isInitialized = true;
}

engine::Vector3 SurvivalArenaMiniGameHandler::EnemyControllerPosition() const {
    return _enemyController ? _enemyController->transform()->position() : transform()->position();
}

// Rebuilds reachableNodes from the node nearest the enemy controller and takes at least two frames
// per call. The list is shared, so a later call replaces what an earlier one found.
tasks::Task<> SurvivalArenaMiniGameHandler::FindReachableNodes() {
    co_await tasks::WaitUntil([] { return nav::AstarPath::active() != nullptr; });
    co_await tasks::NextFrame();
    reachableNodes.clear();
    // Asked for again because a frame has passed since the wait; without a pathfinder or a nearest
    // node the list stays empty.
    if (nav::AstarPath* astar = nav::AstarPath::active())
        if (nav::GraphNode* nearest = astar->GetNearest(EnemyControllerPosition()).node)
            reachableNodes = astar->gridGraph.GetReachableNodes(nearest);
    engine::Log::InfoF("Reachable Nodes:{}", reachableNodes.size());
    co_await tasks::NextFrame();
}

// Only enemies occupy a node here. Contestants spawned earlier aren't looked at, so two of them
// may draw the same node.
tasks::Task<std::vector<nav::GraphNode*>> SurvivalArenaMiniGameHandler::GetNotOccupiedNodes() {
    co_await FindReachableNodes();
    co_await tasks::NextFrame();
    std::vector<nav::GraphNode*> occupied;
    if (_enemyController)
        for (const auto& enemy : _enemyController->GetAllEnemies())
            if (nav::GraphNode* node = enemy ? enemy->GetClosestNode() : nullptr)
                if (std::find(occupied.begin(), occupied.end(), node) == occupied.end())
                    occupied.push_back(node);
    std::vector<nav::GraphNode*> free;
    for (nav::GraphNode* node : reachableNodes)
        if (std::find(occupied.begin(), occupied.end(), node) == occupied.end())
            free.push_back(node);
    engine::Log::InfoF("NotOccupiedNodes Nodes:{}", free.size());
    co_return free;
}

// Callers must check the result for null, as there may be no free node.
tasks::Task<nav::GraphNode*> SurvivalArenaMiniGameHandler::GetRandomFreeNode() {
    const std::vector<nav::GraphNode*> free = co_await GetNotOccupiedNodes();
    co_return IEnumerableExtensions::GetRandom(free);
}

// Used when no free node was drawn. It takes the reachable node nearest the enemy controller,
// occupied or not, and the controller's own position if there are no reachable nodes. On a tie the
// earlier node stays: with distances 4, 2.5 and 2.5 the second is chosen.
engine::Vector3 SurvivalArenaMiniGameHandler::FallbackSpawnPosition(const char* who) const {
    const engine::Vector3 centre = EnemyControllerPosition();
    nav::GraphNode* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (nav::GraphNode* node : reachableNodes) {
        const float distance = engine::Vector3::Distance(node->position(), centre);
        if (distance < best) {
            best = distance;
            nearest = node;
        }
    }
    engine::Log::ErrorF(
        "SurvivalArenaMiniGameHandler: no free node for {}; it is placed at {}", who,
        nearest ? "the reachable node nearest the enemy controller" : "the enemy controller");
    return nearest ? nearest->position() : centre;
}

tasks::Task<> SurvivalArenaMiniGameHandler::SpawnAndInitPlayerHuman() {
    nav::GraphNode* node = co_await GetRandomFreeNode();
    // Copied as a position at once, so the node itself isn't needed after the waits below.
    const engine::Vector3 at = node ? node->position() : FallbackSpawnPosition("the human player");
    engine::GameObject* go = engine::Instantiate(currentLevel->PlayerHumanPrefab(), transform());
    _playerHuman = go ? go->GetComponent<PlayerHuman>() : nullptr;
    if (!_playerHuman) {
        engine::Log::Error("SurvivalArenaMiniGameHandler: playerHumanPrefab is no PlayerHuman!");
        if (go) engine::Destroy(go);
        co_return;
    }
    co_await _playerHuman->InitAsync(this);
    // The human may have been destroyed during the wait.
    if (!_playerHuman) co_return;
    _playerHuman->transform()->SetPosition(at + engine::Vector3::up() * kHumanSpawnHeight);
    humanKilledToken = _playerHuman->OnKilled.Subscribe(
        lifetime(), [this](PlayerBase* player) { OnPlayerHumanKilled(player); });
    if (_uiVirtualTouchZone) {
        // The callback holds its own Ref and is tied to the human's lifetime, not the handler's,
        // because the touch zone can go on sending moves after the human is gone.
        engine::Ref<PlayerHuman> human = _playerHuman;
        touchZoneToken = _uiVirtualTouchZone->onMove().Subscribe(
            human->lifetime(), [human](engine::Vector2 move) {
                if (!human) return;
                if (auto* input = human->GetComponentInChildren<character::CharacterInput>(true))
                    input->MoveInput(move);
            });
    }
    SetPlayerHumanCameraTargets();
}

// Spawns one after another, Dummy first, then Regular, then Expert. Each spawn waits at least
// three frames for its node, so counts of 2, 3 and 1 take at least 18 frames, during which
// isInitialized is still false. A failed spawn is left out of the list.
tasks::Task<> SurvivalArenaMiniGameHandler::SpawnAndInitPlayerAIs() {
    const struct {
        int count;
        AIBehaviour behaviour;
    } kinds[] = {{currentLevel->DummyAICount(), AIBehaviour::Dummy},
                 {currentLevel->RegularAICount(), AIBehaviour::Regular},
                 {currentLevel->ExpertAICount(), AIBehaviour::Expert}};
    for (const auto& kind : kinds)
        for (int i = 0; i < kind.count; ++i)
            if (PlayerAI* ai =
                    co_await SpawnPlayerAI(currentLevel->PlayerAIPrefab(), kind.behaviour))
                _playerAis.emplace_back(ai);
}

tasks::Task<PlayerAI*> SurvivalArenaMiniGameHandler::SpawnPlayerAI(const engine::TemplateRef& templ,
                                                                   AIBehaviour aiBehaviour) {
    nav::GraphNode* node = co_await GetRandomFreeNode();
    const engine::Vector3 at = node ? node->position() : FallbackSpawnPosition("a computer player");
    engine::GameObject* go = engine::Instantiate(templ, transform());
    engine::Ref<PlayerAI> ai = go ? go->GetComponent<PlayerAI>() : nullptr;
    if (!ai) {
        engine::Log::Error("SurvivalArenaMiniGameHandler: playerAIPrefab is no PlayerAI!");
        if (go) engine::Destroy(go);
        co_return nullptr;
    }
    const float height = engine::Random::Range(kAISpawnHeightMin, kAISpawnHeightMax);
    ai->transform()->SetPosition(at + engine::Vector3::up() * height);
    ai->SetAIBehaviour(aiBehaviour);
    // Subscribed before InitAsync(), so a death during initialisation is reported too. The token
    // is stored with its player so that OnPlayerAIKilled() can find the matching one.
    aiKilledTokens.emplace_back(ai, ai->OnKilled.Subscribe(lifetime(), [this](PlayerBase* player) {
        OnPlayerAIKilled(player);
    }));
    co_await ai->InitAsync(this);
    co_return ai.get();
}

// Needs a live _playerHuman; SpawnAndInitPlayerHuman() checks it before calling.
void SurvivalArenaMiniGameHandler::SetPlayerHumanCameraTargets() {
    if (_playerFollowCamera) {
        _playerFollowCamera->Follow = _playerHuman->CameraRoot();
        _playerFollowCamera->LookAt = _playerHuman->CameraRoot();
    }
    // The end cameras follow a ragdoll bone instead of the camera root, so they stay with the body
    // once physics moves it.
    RagdollHandler* ragdoll = _playerHuman->GetRagdollHandler();
    engine::Transform* root = ragdoll ? ragdoll->GetBoneByName(kRootBoneName) : nullptr;
    if (!root) {
        engine::Log::Warning(std::string("SurvivalArenaMiniGameHandler: the human has no bone \"") +
                             kRootBoneName + "\"; the end cameras keep their targets");
        return;
    }
    for (const auto& camera : {_playerKillCamera, _playerWonCamera}) {
        if (!camera) continue;
        camera->Follow = root;
        camera->LookAt = root;
    }
}

void SurvivalArenaMiniGameHandler::LevelStarted() {
    BaseSceneLevelHandler::LevelStarted();
    tasks::BindTo(*this, LevelStartedAsync()).Forget();
}

tasks::Task<> SurvivalArenaMiniGameHandler::LevelStartedAsync() {
    // The level can be started while contestants are still being spawned.
    co_await tasks::WaitUntil([this] { return isInitialized; });
    co_await tasks::Seconds(kSettleDelay);
    if (_countDownUIHandler) co_await _countDownUIHandler->StartCountDown();
    // The round may have ended during the countdown; going on would turn the input back on after
    // CompleteLevelAsync() had turned it off.
    if (isGameFinished) co_return;
    if (_playerHuman) _playerHuman->EnableInput();
    // Loops over a copy, so a change to the list during the calls can't invalidate the iteration.
    for (const auto& ai : std::vector(_playerAis))
        if (ai) ai->SetMovement(true);
    for (const auto& ai : std::vector(_playerAis))
        if (ai) ai->EnableInput();
    // Set after the countdown, once the contestants have been released.
    if (_cycleController) _cycleController->CanCycle = true;
    ShowHandTutorial();
    if (auto* cameras = ServiceOrNull<CameraSystem::CameraService>())
        cameras->SetVirtualCamera(_playerFollowCamera.get());
}

void SurvivalArenaMiniGameHandler::ShowHandTutorial() {
    auto* tutorials = ServiceOrNull<TutorialSystem::TutorialService>();
    eightSlideHandTutorial =
        tutorials ? tutorials->Create<TutorialSystem::EightSlideHandTutorial>() : nullptr;
    if (!eightSlideHandTutorial) {
        engine::Log::Warning("SurvivalArenaMiniGameHandler: there is no hand tutorial to show");
        return;
    }
    eightSlideHandTutorial->SetDuration(1);
    eightSlideHandTutorial->Appear();
    isHandTutorialVisible = true;
}

void SurvivalArenaMiniGameHandler::HideHandTutorial() {
    // Cleared so that later finger updates don't make the tutorial disappear again.
    isHandTutorialVisible = false;
    if (eightSlideHandTutorial) eightSlideHandTutorial->Disappear();
}

void SurvivalArenaMiniGameHandler::OnFingerUpdate(const touch::Finger&) {
    if (eightSlideHandTutorial && isHandTutorialVisible) HideHandTutorial();
}

PlayerAI* SurvivalArenaMiniGameHandler::GetRandomPlayerAI() const {
    return IEnumerableExtensions::GetRandom(_playerAis).get();
}

engine::Transform* SurvivalArenaMiniGameHandler::GetRandomPatrolTarget() const {
    return IEnumerableExtensions::GetRandom(_patrolTargets).get();
}

// Draws with replacement: three targets out of two contain at least one twice. A count of zero or
// less gives an empty list.
std::vector<engine::Ref<engine::Transform>> SurvivalArenaMiniGameHandler::GetRandomPatrolTargets(
    int count) const {
    std::vector<engine::Ref<engine::Transform>> targets;
    if (_patrolTargets.empty()) return targets;
    for (int i = 0; i < count; ++i)
        targets.push_back(IEnumerableExtensions::GetRandom(_patrolTargets));
    return targets;
}

// A destroyed player counts neither here nor in DeadPlayerAICount(), so the two may add up to less
// than the list's size.
int SurvivalArenaMiniGameHandler::LivingPlayerAICount() const {
    return static_cast<int>(std::count_if(_playerAis.begin(), _playerAis.end(),
                                          [](const auto& ai) { return ai && !ai->IsDead(); }));
}

int SurvivalArenaMiniGameHandler::DeadPlayerAICount() const {
    return static_cast<int>(std::count_if(_playerAis.begin(), _playerAis.end(),
                                          [](const auto& ai) { return ai && ai->IsDead(); }));
}

int SurvivalArenaMiniGameHandler::GetPlayerAICountModified() const {
    const float factor = currentLevel ? currentLevel->FakePlayerAIMultiplierCount() : 1.0f;
    // Rounded up, so with a factor of 1.5 seven living players show as 11 and one as 2. With a
    // positive factor the display reaches 0 only when nobody is left.
    return static_cast<int>(std::ceil(static_cast<float>(LivingPlayerAICount()) * factor));
}

void SurvivalArenaMiniGameHandler::SetPlayersLeftText(int playersLeft) {
    if (!_uiController) return;
    if (auto* display = _uiController->PlayersLeftUIHandler())
        display->SetPlayersLeftText(playersLeft);
}

void SurvivalArenaMiniGameHandler::OnPlayerHumanKilled(PlayerBase*) {
    if (_playerHuman) _playerHuman->OnKilled.Unsubscribe(humanKilledToken);
    humanKilledToken = 0;
    FinishRound(true);
}

// Drops the player's subscription, refreshes the display and then checks for a win. The check uses
// the real number of living players, not the scaled one on display.
void SurvivalArenaMiniGameHandler::OnPlayerAIKilled(PlayerBase* player) {
    for (auto it = aiKilledTokens.begin(); it != aiKilledTokens.end(); ++it) {
        if (it->first.get() != player) continue;
        if (it->first) it->first->OnKilled.Unsubscribe(it->second);
        aiKilledTokens.erase(it);
        // Erasing has invalidated the iterator, so the loop must end here.
        break;
    }
    // Kill() marks the player dead before it raises the event, so this one is already excluded.
    const int living = LivingPlayerAICount();
    SetPlayersLeftText(GetPlayerAICountModified());
    const int threshold = currentLevel ? currentLevel->ForceLevelCompleteAICount() : 0;
    // With 10 players and a threshold of 2 the eighth death wins. The test for 0 still ends the
    // round if the threshold is negative. FinishRound() comes last, so the success haptic plays
    // only when this death decided the round.
    if ((living == 0 || living <= threshold) && FinishRound(false))
        haptics::Haptics::Play(haptics::HapticPattern::Success);
}

void SurvivalArenaMiniGameHandler::OnCycleCompleted(int) {
    // Outlasting the last cycle wins, however many computer players are still alive.
    if (_cycleController && _cycleController->IsLastCycle()) FinishRound(false);
}

// The one gate to the end of a round: the first caller decides the outcome and later ones get
// false. The flag also stops PlayerAI::Update() and a start still in its countdown.
bool SurvivalArenaMiniGameHandler::FinishRound(bool isFail) {
    if (isGameFinished) return false;
    isGameFinished = true;
    tasks::BindTo(*this, CompleteLevelAsync(isFail)).Forget();
    return true;
}

tasks::Task<> SurvivalArenaMiniGameHandler::CompleteLevelAsync(bool isFail) {
    if (_playerHuman) _playerHuman->DisableInput();
    // PlayerAI::Update() already stands still because isGameFinished is set, so the zero input
    // written by SetMovement() isn't overwritten.
    for (const auto& ai : std::vector(_playerAis))
        if (ai) ai->SetMovement(false);
    if (_obstacleController) _obstacleController->StopAllObstacles();
    // Awaited, so the end shot doesn't begin before the cycle has stopped.
    if (_cycleController) co_await _cycleController->StopCurrentCycle();
    co_await tasks::Seconds(kSettleDelay);
    vcam::FreeLookCamera* camera = isFail ? _playerKillCamera.get() : _playerWonCamera.get();
    if (camera) {
        camera->SetEnabled(true);
        // The raw pointer can't be relied on across the next frame, so a Ref is checked before the
        // orbit input is set.
        engine::Ref<vcam::FreeLookCamera> endCamera(camera);
        co_await tasks::NextFrame();
        if (endCamera) endCamera->XAxis.InputAxisValue = kEndCameraOrbitInput;
        if (auto* cameras = ServiceOrNull<CameraSystem::CameraService>())
            cameras->CloseAllCameras();
    } else {
        engine::Log::Warning(std::string("SurvivalArenaMiniGameHandler: there is no ") +
                             (isFail ? "kill" : "won") + " camera; the end shot is skipped");
    }
    // Counted after the waits, so deaths during the end shot are included. This is the real
    // number, without the display's factor, and both menus get it before CompleteLevel() is told
    // the outcome.
    const int dead = DeadPlayerAICount();
    SetMenuText<MenuSystem::GameFailMenu>(dead);
    SetMenuText<MenuSystem::GameWonMenu>(dead);
    CompleteLevel(isFail);
}

void SurvivalArenaMiniGameHandler::OnDestroy() {
    // The finger event is reached through a static call and doesn't belong to this object, while
    // its callback holds this handler's pointer; it must be released here.
    touch::Touch::OnFingerUpdate().Unsubscribe(fingerUpdateToken);
    if (_cycleController) _cycleController->OnCycleCompleted.Unsubscribe(cycleCompletedToken);
    if (_uiVirtualTouchZone) _uiVirtualTouchZone->onMove().Unsubscribe(touchZoneToken);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
