/*
 * Runs one round from the spawn to the outcome. Init places the riders, gives out targets and sets
 * gravity; LevelStarted lets them move; after that RemoveCharacter and FailGame drive the round. A
 * win and a later fall take the same path: end camera, menu text, a wait, then CompleteLevel. Much
 * hangs on allCharacter: targets are drawn from it, the counter is fed its size, and that size
 * against the level's target decides the win. Gravity and time scale are engine-wide, so OnDestroy
 * puts both back.
 */
#include "minigames/bump/bump_mini_game_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ienumerable_extensions.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "flow/count_down_for_game.h"
#include "minigames/bump/ai_enemy.h"
#include "minigames/bump/character_counter.h"
#include "minigames/bump/character_joystick_controller.h"
#include "minigames/bump/character_settings.h"
#include "minigames/bump/dead_collider.h"
#include "minigames/bump/player.h"
#include "minigames/bump/spawn_ground.h"
#include "physics/parent_constraint.h"
#include "physics/physics.h"
#include "presentation/camera_service.h"
#include "presentation/feedback_service.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/menu_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_feedback.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/value_tweens.h"

namespace Lumoworks::MiniGames::Bump {

namespace {

// The tuning of a rider whose asset is missing.
const CharacterSettings& SettingsOrDefault(const std::shared_ptr<CharacterSettings>& settings,
                                           const char* whose) {
    // Static, because the function returns a reference that has to outlive the call.
    static const CharacterSettings kDefault;
    if (settings) return *settings;
    engine::Log::Error(std::string("BumpMiniGameHandler: ") + whose +
                       " has no character settings; it uses the defaults!");
    return kDefault;
}

// Asks HasService before GetService, so callers test for null and carry on without the service.
template <class T>
T* ServiceOrNull() {
    return Lumo::HasService<T>() ? Lumo::GetService<T>() : nullptr;
}

}  // namespace

// The + 1 stands for the player. With 9 computer riders and a target of 3, a value of 12 becomes
// 10, 6 stays 6 and 1 becomes 3. Fillers do not raise enemyCounter, so they do not widen the
// range.
void BumpMiniGameHandler::SetCharacterCountForSetText(int value) {
    if (value < 0) return;
    const int target = currentLevel ? currentLevel->targetCharacterCount : 0;
    characterCountForSetText = std::max(target, std::min(value, enemyCounter + 1));
}

void BumpMiniGameHandler::Init(std::shared_ptr<BumpMiniGame> level) {
    BaseSceneLevelHandler::Init(std::move(level));
    if (!currentLevel) {
        engine::Log::Error("BumpMiniGameHandler: the level is missing!");
        return;
    }
    if (deadCollider) deadCollider->Init(this);
    // The order matters from here on: the player joins the list after the computer riders, targets
    // can be drawn only once the list is filled, and the joystick copies the player pointer that
    // SpawnPlayer sets. The counter comes last, as it needs both enemyCounter and the list.
    SpawnAIEnemies();
    SpawnPlayer();
    RandomTargetSet();
    if (characterJoystickController) characterJoystickController->player = player;
    engine::Physics::SetGravity(kRoundGravity);
    if (countDownForGame) countDownForGame->Init(static_cast<float>(currentLevel->countDown));
    SetCharacterCounter();
}

void BumpMiniGameHandler::SpawnAIEnemies() {
    for (const CharacterSettingsValues& entry : currentLevel->aICharacterSettingsValues) {
        const CharacterSettings& settings =
            SettingsOrDefault(entry.characterSettings, "a computer rider");
        for (int i = 0; i < entry.spawnCount; ++i) {
            ++enemyCounter;
            // The name is the rotate speed followed directly by the running number: 2.5 and 3 give
            // "2.53".
            SpawnAIEnemy(fmt::format("{}{}", settings.rotateSpeed, enemyCounter), settings);
        }
    }
}

// Used for the starting riders and for fillers. It leaves enemyCounter alone, so the caller
// decides whether a rider counts as one of the starters. A rider joins the list only after its
// Init; on failure the result is null and the list is unchanged.
CharacterBase* BumpMiniGameHandler::SpawnAIEnemy(const std::string& name,
                                                 const CharacterSettings& settings) {
    // The riders belong to the level, whoever asks for them.
    engine::World::OwnerScope level(this);
    const engine::Vector3 at =
        spawnGround ? spawnGround->GetRandomPointOnMeshCollider() : engine::Vector3::zero();
    engine::GameObject* go =
        engine::Instantiate(currentLevel->aiPrefab, at, engine::Quaternion::identity());
    auto* rider = go ? go->GetComponent<AIEnemy>() : nullptr;
    if (!rider) {
        engine::Log::Error("BumpMiniGameHandler: aiPrefab is no AIEnemy!");
        // An object without the component would otherwise stay in the scene as a rider that
        // nothing controls.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->SetName(name);
    rider->Init(this, settings, IEnumerableExtensions::GetRandom(ballColorsList));
    allCharacter.emplace_back(rider);
    return rider;
}

void BumpMiniGameHandler::SpawnPlayer() {
    if (!playerTransformTarget) {
        engine::Log::Error("BumpMiniGameHandler: playerTransformTarget is not set!");
        return;
    }
    engine::GameObject* go =
        engine::Instantiate(currentLevel->playerPrefab, playerTransformTarget.get());
    // Null after a failed spawn. The round goes on without a player, so other methods test this
    // pointer before using it.
    player = go ? go->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("BumpMiniGameHandler: playerPrefab is no Player!");
        if (go) engine::Destroy(go);
        return;
    }
    go->SetName("Player");
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    allCharacter.emplace_back(player.get());
    player->Init(this, SettingsOrDefault(currentLevel->playerSettings, "the player"), playerColor);
    if (cameraFollowerParent) cameraFollowerParent->AddSource({player->transform(), 1});
}

CharacterBase* BumpMiniGameHandler::GetRandomSelectCharacter() const {
    return IEnumerableExtensions::GetRandom(allCharacter).get();
}

// A rider may draw itself and then ends up without a target; a computer rider makes up for that in
// its next chase step.
void BumpMiniGameHandler::RandomTargetSet() {
    for (const auto& rider : allCharacter)
        if (rider) rider->SetFollowTarget(GetRandomSelectCharacter());
}

void BumpMiniGameHandler::LevelStarted() {
    BaseSceneLevelHandler::LevelStarted();
    if (fenceGO) fenceGO->SetActive(false);
    // Loops over a copy, so a rider's StartMove may change allCharacter without breaking the
    // iteration.
    for (const auto& rider : std::vector(allCharacter))
        if (rider) rider->StartMove();
    if (characterJoystickController)
        tasks::StartRoutine(*characterJoystickController,
                            characterJoystickController->JoystickActive());
    if (firstCamera) firstCamera->SetActive(false);
    if (countDownForGame) {
        countDownForGame->StartTimer();
        // Clears an earlier subscription first, so that a repeated start does not call the handler
        // twice per expiry.
        countDownForGame->TimeHasExpired.Unsubscribe(timerToken);
        timerToken =
            countDownForGame->TimeHasExpired.Subscribe(lifetime(), [this] { TimeHasExpired(); });
    }
}

bool BumpMiniGameHandler::PlayerInRound() const {
    // A dead player counts as out even while it is still in the list.
    if (!player || player->characterState == CharacterState::Dead) return false;
    return std::find(allCharacter.begin(), allCharacter.end(),
                     engine::Ref<CharacterBase>(player.get())) != allCharacter.end();
}

void BumpMiniGameHandler::RemoveCharacter(CharacterBase* deadCharacterBase) {
    const engine::Ref<CharacterBase> dead(deadCharacterBase);
    // Stops a rider reported twice from strengthening others again or running the win check a
    // second time.
    if (!dead || std::find(allCharacter.begin(), allCharacter.end(), dead) == allCharacter.end())
        return;
    for (const auto& rider : std::vector(allCharacter)) {
        if (!rider) continue;
        // With the target cleared, a computer rider draws a new one in its next chase step instead
        // of chasing the fallen rider.
        if (rider->targetCharacter == dead) rider->targetCharacter = nullptr;
        // Every remaining rider whose last touch was with the fallen one gains strength, so one
        // fall can reward several.
        if (rider->collisionCharacter == dead) rider->Strengthen();
    }
    std::erase(allCharacter, dead);
    // With a target of 3, the removal that leaves 4 riders does nothing here and the one that
    // leaves 3 decides the round. A later one that leaves 2 skips the win, as successControl is
    // set, but still brings in one filler.
    if (currentLevel &&
        static_cast<int>(allCharacter.size()) <= currentLevel->targetCharacterCount) {
        if (!successControl) {
            if (PlayerInRound()) {
                SuccessGame();
                for (const auto& rider : std::vector(allCharacter))
                    if (rider) rider->Success();
            }
            // Spent even with the player out; a revive arms it again.
            successControl = true;
        }
        // Comes after the celebration loop, because fillers celebrate on their own as they are
        // spawned.
        SpawnFillers();
    }
    SetCharacterCounter();
}

void BumpMiniGameHandler::SpawnFillers() {
    const auto& values = currentLevel->aICharacterSettingsValues;
    // Zero or negative when enough riders are left; the loop below then does not run.
    const int missing = currentLevel->targetCharacterCount - static_cast<int>(allCharacter.size());
    if (missing > 0 && values.empty()) {
        engine::Log::Error(
            "BumpMiniGameHandler: no computer rider settings to fill the round with!");
        return;
    }
    // With two entries and four riders missing, the entries used are 0, 1, 1 and 1.
    for (int i = 0; i < missing; ++i) {
        // Past the end of the list, the last entry serves.
        const auto& entry = values[std::min(static_cast<size_t>(i), values.size() - 1)];
        CharacterBase* filler =
            SpawnAIEnemy("Test" + std::to_string(enemyCounter),
                         SettingsOrDefault(entry.characterSettings, "a filler rider"));
        // A filler celebrates at once and never gets StartMove, so it takes no part in the chase.
        if (filler) filler->Success();
    }
}

void BumpMiniGameHandler::SetCharacterCounter() {
    SetCharacterCountForSetText(static_cast<int>(allCharacter.size()));
    if (characterCounter && currentLevel)
        characterCounter->SetCountText(characterCountForSetText,
                                       currentLevel->targetCharacterCount);
}

void BumpMiniGameHandler::SuccessGame() {
    if (fenceGO) fenceGO->SetActive(true);
    tasks::BindTo(*this, SuccessWait()).Forget();
}

tasks::Task<> BumpMiniGameHandler::SuccessWait() {
    EnableEndCamera();
    // The round starts with enemyCounter + 1 riders, so this is the number gone by the shown
    // count, plus one: 9 computer riders with 6 shown give 9 - 6 + 2 = 5. RemoveCharacter calls
    // SuccessGame before it refreshes the shown count. The fail menu uses the same sum.
    SetMenuText<MenuSystem::GameWonMenu>(enemyCounter - characterCountForSetText + 2);
    co_await tasks::Seconds(kSuccessDelay);
    // The argument says whether the level failed: false for a win, true on the fail paths.
    CompleteLevel(false);
}

// The first fall slows time and leads to the second chance; any later one goes straight to the
// failed outcome. The counter rises only after the branch, so the first fall still sees 0.
void BumpMiniGameHandler::FailGame() {
    if (failCounter == 0) {
        timeScaleTween.Kill();
        engine::Ref<BumpMiniGameHandler> self(this);
        // Runs on unscaled time, because it drives the time scale itself: on scaled time it would
        // slow down along with the game and never reach zero. The callback holds a Ref and tests
        // it, as the handler may be gone by the end.
        timeScaleTween = tween::To<float>([] { return engine::Time::timeScale(); },
                                          [](float scale) { engine::Time::SetTimeScale(scale); },
                                          0.0f, kTimeStopDuration)
                             .SetEase(tween::Ease::Linear)
                             .SetUpdate(true)
                             .SetTarget(*this)
                             .OnComplete([self] {
                                 if (self) self->ShowSecondChance();
                             });
    } else {
        tasks::BindTo(*this, FailWait()).Forget();
    }
    ++failCounter;
}

void BumpMiniGameHandler::ShowSecondChance() {
    auto* popups = ServiceOrNull<PopupSystem::PopupService>();
    revealPopup = popups ? popups->Create<PopupSystem::RevealPopup>() : nullptr;
    if (!revealPopup) {
        engine::Log::Error("The second chance popup could not be made; the level fails");
        // Time stands still at this point, so it has to run again before the level is reported as
        // failed.
        engine::Time::SetTimeScale(1);
        SetMenuText<MenuSystem::GameFailMenu>(enemyCounter - characterCountForSetText + 2);
        CompleteLevel(true);
        return;
    }
    revealPopup->Appear();
    secondChanceUsedToken =
        revealPopup->OnSecondChanceUsed.Subscribe(lifetime(), [this] { OnSecondChanceUsed(); });
    secondChanceDismissedToken = revealPopup->OnSecondChanceDismissed.Subscribe(
        lifetime(), [this](bool) { OnSecondChanceDismissed(); });
}

void BumpMiniGameHandler::OnSecondChanceUsed() {
    // The player could not win while it was out; back in, the next removal that reaches the
    // target wins.
    successControl = false;
    if (player) player->Respawn();
}

void BumpMiniGameHandler::OnSecondChanceDismissed() {
    // The popup opened with time at zero; without this the game would stay frozen after it is
    // dismissed.
    engine::Time::SetTimeScale(1);
}

tasks::Task<> BumpMiniGameHandler::FailWait() {
    EnableEndCamera();
    SetMenuText<MenuSystem::GameFailMenu>(enemyCounter - characterCountForSetText + 2);
    // Counts scaled time, so it ends only while the game clock runs.
    co_await tasks::Seconds(kFailDelay);
    CompleteLevel(true);
}

// Serves the win as well as the fail.
void BumpMiniGameHandler::EnableEndCamera() {
    if (auto* cameras = ServiceOrNull<CameraSystem::CameraService>())
        cameras->SetVirtualCamera(cameras->GameFailedVirtualCamera());
}

// A missing service or menu only costs the text; the callers still report the outcome.
template <class Menu>
void BumpMiniGameHandler::SetMenuText(int count) {
    auto* menus = ServiceOrNull<MenuSystem::MenuService>();
    if (Menu* menu = menus ? menus->Get<Menu>() : nullptr) menu->SetText(count);
}

void BumpMiniGameHandler::CreateFeedBackText(const std::string& message) {
    auto* feedbacks = ServiceOrNull<FeedbackSystem::FeedbackService>();
    auto* text = feedbacks ? feedbacks->Create<FeedbackSystem::TextFeedback>() : nullptr;
    if (!text) return;
    text->SetText(message);
    // Place and scale are drawn for each message, which keeps messages in quick succession from
    // covering each other exactly. Both are set before Appear.
    const int x = engine::Random::Range(-100, 0);
    const int y = engine::Random::Range(500, 600);
    text->SetAppearPosition({static_cast<float>(x), static_cast<float>(y)});
    text->SetScale(engine::Random::Range(1.5f, 2.0f));
    text->Appear();
}

void BumpMiniGameHandler::UnsubscribePopup() {
    // The tokens are set only once a popup exists, so without one there is nothing to drop.
    if (!revealPopup) return;
    revealPopup->OnSecondChanceUsed.Unsubscribe(secondChanceUsedToken);
    revealPopup->OnSecondChanceDismissed.Unsubscribe(secondChanceDismissedToken);
}

void BumpMiniGameHandler::OnDestroy() {
    engine::Physics::SetGravity(kDefaultGravity);
    // The round can go while the first fall has slowed or stopped time, and whatever follows would
    // inherit that.
    engine::Time::SetTimeScale(1);
    UnsubscribePopup();
    if (countDownForGame) countDownForGame->TimeHasExpired.Unsubscribe(timerToken);
}

}  // namespace Lumoworks::MiniGames::Bump
