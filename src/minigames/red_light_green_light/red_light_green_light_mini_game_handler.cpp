/*
 * Drives one round from layout to outcome. Init spawns the computer runners and then the player
 * into characterBases, and that order matters later. LevelStarted sets the doll, turrets, timer
 * and runners going; deaths shrink the list through RemoveCharacterBase. FinishGame starts a
 * delayed task that either completes the level as won or stops time and offers the second chance.
 * Accepting it respawns the player once, and a later failure is final. Time scale is global, so
 * paths that leave the popup must set it back to 1.
 */
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"

#include <string>

#include "core/ienumerable_extensions.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "flow/ragdoll_handler.h"
#include "flow/touch_joystick.h"
#include "minigames/red_light_green_light/ai_character.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/player_follower.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/runner_labels.h"
#include "minigames/red_light_green_light/weapon_manager.h"
#include "presentation/camera_service.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/menu_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_tutorial.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"
#include "vcam/free_look_camera.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

using IEnumerableExtensions::GetRandom;

namespace {

// Spawn attempts for one runner end once the scans have met more points than this.
constexpr int kSpawnScanLimit = 4;

// Looks the service up on each call and gives null when it is not registered, so callers must
// check the result.
CameraSystem::CameraService* Cameras() {
    return Lumo::HasService<CameraSystem::CameraService>()
               ? Lumo::GetService<CameraSystem::CameraService>()
               : nullptr;
}

}  // namespace

// Prepares the round before it starts. The runners must be spawned before the player, because
// LevelStarted stops at the first entry that is not a computer runner. Nothing is spawned when the
// level is missing.
void RedLightGreenLightMiniGameHandler::Init(std::shared_ptr<RedLightGreenLightMiniGame> level) {
    BaseSceneLevelHandler::Init(std::move(level));
    if (!currentLevel) {
        engine::Log::Error("RedLightGreenLightMiniGameHandler: the level is missing!");
        return;
    }
    SpawnAICharacters();
    if (playerStartPos)
        SpawnPlayer(playerStartPos->position());
    else
        engine::Log::Error("RedLightGreenLightMiniGameHandler: playerStartPos is not set!");
    if (countDownForGame) countDownForGame->Init(currentLevel->countDown);
    if (playerLeftText) playerLeftText->SetText("Players Left:");
    if (playerCountText) playerCountText->SetText(" " + std::to_string(characterBases.size()));
    tasks::BindTo(*this, FocusOnTheDoll()).Forget();
    if (Lumo::HasService<MenuSystem::MenuService>())
        menuService = Lumo::GetService<MenuSystem::MenuService>();
    // Taken after all spawning, so it includes the player and only what was really made. It stays
    // fixed for the round as the base for GetDeathCount.
    spawnCount = static_cast<int>(characterBases.size());
}

tasks::Task<> RedLightGreenLightMiniGameHandler::FocusOnTheDoll() {
    co_await tasks::Seconds(0.1f);
    SetCamera(babyFocusCamera.get());
}

void RedLightGreenLightMiniGameHandler::SetCamera(vcam::VirtualCameraBase* camera) {
    // A camera not set in the editor leaves the current view as it is.
    if (!camera) return;
    if (CameraSystem::CameraService* cameras = Cameras()) cameras->SetVirtualCamera(camera);
}

void RedLightGreenLightMiniGameHandler::SpawnPointsPositioning() {
    const engine::Vector3 area = currentLevel->spawnArea;
    // Distances are compared squared to save the root: a spacing of 2 is tested as 4.
    const float spacingSquared = distanceBetweenObjects * distanceBetweenObjects;
    for (int i = 0; i < currentLevel->aiCount; ++i) {
        // Counts points met over all attempts for this runner, not attempts. With three points in
        // the list, a failed attempt adds 3 and allows another (3 <= 4); a second brings it to 6
        // and ends the search. With one point, five failed attempts fit.
        int scanned = 0;
        bool placed = false;
        do {
            float x = engine::Random::Range(-area.x, area.x);
            float z = engine::Random::Range(-area.z, area.z);
            engine::Vector3 candidate(x, 0, z);
            placed = false;
            // The first candidate has nothing to be compared with and is taken at once. The scan
            // below then meets only the candidate itself.
            if (spawnPoints.empty()) {
                spawnPoints.push_back(candidate);
                placed = true;
            }
            size_t j = 0;
            for (; j < spawnPoints.size(); ++j) {
                if ((candidate - spawnPoints[j]).sqrMagnitude() > spacingSquared) {
                    placed = true;
                    // Appending makes the list one longer, so the loop goes on to compare the
                    // candidate with itself. That distance is 0, never above the squared spacing,
                    // so nothing more is added and the loop ends.
                    if (j == spawnPoints.size() - 1) spawnPoints.push_back(candidate);
                }
            }
            scanned += static_cast<int>(j);
        } while (!placed && scanned <= kSpawnScanLimit);
    }
}

// Makes one runner per entry of spawnPoints, so the number of runners follows that list and not
// aiCount. Definitions are handed out in asset order.
void RedLightGreenLightMiniGameHandler::SpawnAICharacters() {
    // The runners belong to the level, whoever asks for them.
    engine::World::OwnerScope level(this);
    SpawnPointsPositioning();
    const auto& defs = currentLevel->aICharacterDefs;
    if (defs.empty())
        engine::Log::Error("Level " + currentLevel->ID() +
                           " has no AI character definitions; computer runners use default "
                           "settings!");
    size_t entry = 0;
    // Counts the further runners the current definition still serves. With targetCounts 2 and 0
    // and five runners, the first three take entry 0 (remaining goes 2, 1, 0) and the last two
    // take entry 1.
    int remaining = defs.empty() ? 0 : defs[0].targetCount;
    const auto& colors = currentLevel->outfitColorData;
    for (size_t i = 0; i < spawnPoints.size(); ++i) {
        engine::GameObject* go =
            engine::Instantiate(aiCharacter, spawnPoints[i], engine::Quaternion::identity());
        AICharacter* runner = go ? go->GetComponent<AICharacter>() : nullptr;
        if (!runner) {
            engine::Log::Error("RedLightGreenLightMiniGameHandler: aiCharacter is no AICharacter!");
            if (go) engine::Destroy(go);
            // Every runner comes from the same template, so the others would fail the same way;
            // the loop is given up after one message.
            return;
        }
        if (!skins.empty())
            runner->RandomizeVisual(skins[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(skins.size()) - 1))]);
        runner->Init(this);
        // With no definitions the runner gets null settings; the check also keeps defs[entry] from
        // indexing an empty list.
        runner->SetAICharacterSettings(defs.empty() ? nullptr : defs[entry].settings);
        if (colors && !colors->aiColors.empty())
            runner->ChangeOutfitColor(GetRandom(colors->aiColors));
        if (remaining <= 0) {
            // The last entry serves every runner after it.
            if (entry + 1 < defs.size()) remaining = defs[++entry].targetCount;
        } else {
            --remaining;
        }
        characterBases.emplace_back(runner);
        // The number shown is the spawn index, so it starts at 0.
        SetNumberHolder(*runner, static_cast<int>(i));
    }
}

// Serves both the first spawn and the respawn. Whatever points at the player (follower, death
// camera, runner list, number) is set here again, because a respawn replaces the whole object. The
// new player goes to the end of characterBases, which keeps the computer runners in front.
void RedLightGreenLightMiniGameHandler::SpawnPlayer(engine::Vector3 appearPos) {
    // The player belongs to the level, also when revived from an ad's callback.
    engine::World::OwnerScope level(this);
    // A revived player appears at the place of death but faces the way the start position does.
    engine::Quaternion rotation =
        playerStartPos ? playerStartPos->rotation() : engine::Quaternion::identity();
    engine::GameObject* go = engine::Instantiate(player, appearPos, rotation);
    // Overwrites the old reference even on failure, so other methods must check spawnedPlayer
    // before use.
    spawnedPlayer = go ? go->GetComponent<Player>() : nullptr;
    if (!spawnedPlayer) {
        engine::Log::Error("RedLightGreenLightMiniGameHandler: player is no Player!");
        if (go) engine::Destroy(go);
        return;
    }
    spawnedPlayer->Init(this);
    // The tutorial text has done its work once the player holds.
    if (TouchJoystick* stick = spawnedPlayer->Joystick())
        stick->OnJoystickDown.Subscribe(lifetime(), [this] { HideDefaultTextTutorial(); });
    if (playerFollower) playerFollower->SetPlayer(spawnedPlayer.get());
    const auto& colors = currentLevel->outfitColorData;
    if (colors && !colors->playerColors.empty())
        spawnedPlayer->ChangeOutfitColor(GetRandom(colors->playerColors));
    characterBases.emplace_back(spawnedPlayer.get());
    SetNumberHolder(*spawnedPlayer, playerNumberHolder);
    SetFreeLookCameraTargets();
}

void RedLightGreenLightMiniGameHandler::SetNumberHolder(CharacterBase& runner, int value) {
    if (!runner.numberHolder) return;
    if (setNumberHolderTextActive) {
        runner.numberHolder->gameObject()->SetActive(true);
        runner.SetNumberHolderText(value);
        if (runnerLabels) runnerLabels->Add(runner.numberHolder.get());
    } else {
        // With numbers switched off the holder's parent is deactivated, or the holder itself when
        // it has no parent.
        engine::Transform* holder = runner.numberHolder->transform();
        (holder->parent() ? holder->parent() : holder)->gameObject()->SetActive(false);
    }
}

// Aims the death camera at a ragdoll bone instead of the player's own transform. The bone belongs
// to the current player object, so this must run again after each spawn.
void RedLightGreenLightMiniGameHandler::SetFreeLookCameraTargets() {
    if (!gameFailedFreeLookCamera || !spawnedPlayer) return;
    RagdollHandler* ragdoll = spawnedPlayer->GetRagdollHandler();
    engine::Transform* bone = ragdoll ? ragdoll->GetBoneByName("root.x") : nullptr;
    if (!bone) {
        engine::Log::Warning("The player has no bone \"root.x\" for the death camera");
        return;
    }
    gameFailedFreeLookCamera->Follow = bone;
    gameFailedFreeLookCamera->LookAt = bone;
}

void RedLightGreenLightMiniGameHandler::LevelStarted() {
    BaseSceneLevelHandler::LevelStarted();
    if (radar) radar->Init(this);
    if (weaponManager) weaponManager->Init(this);
    if (spawnedPlayer) spawnedPlayer->StartLevel();
    if (countDownForGame) {
        countDownForGame->StartTimer();
        // Dropping the former subscription first keeps a single one if the level is started again;
        // otherwise one expiry would call TimerHasExpired twice.
        countDownForGame->TimeHasExpired.Unsubscribe(timerToken);
        timerToken =
            countDownForGame->TimeHasExpired.Subscribe(lifetime(), [this] { TimerHasExpired(); });
    }
    for (const auto& runner : characterBases) {
        auto* ai = dynamic_cast<AICharacter*>(runner.get());
        // Computer runners come first in the list, so the first other character, the player, ends
        // the loop.
        if (!ai) break;
        ai->StartAI();
    }
}

// Takes a runner out of the list and rolls the shown count down to the new size over one second,
// with a short pulse in colour and scale. Without a count text only the list changes.
void RedLightGreenLightMiniGameHandler::RemoveCharacterBase(CharacterBase* characterBase) {
    // Must be read before the erase: it is the number the counter starts from, such as 11 when the
    // list goes to 10.
    const int from = static_cast<int>(characterBases.size());
    std::erase(characterBases, engine::Ref<CharacterBase>(characterBase));
    if (!playerCountText) return;
    // The running pulse is brought to its end first. The scale step is relative, so starting from
    // a half-grown text would leave it enlarged.
    playerLeftSequence.Kill(true);
    playerLeftSequence =
        tween::NewSequence()
            .Append(tween::DOCounter(playerCountText.get(), from,
                                     static_cast<int>(characterBases.size()), 1))
            .Join(tween::DOColor(playerCountText.get(), color, 0.25f)
                      .SetLoops(2, tween::LoopType::Yoyo))
            .Join(tween::DOScale(playerCountText->transform(), engine::Vector3::one() * 0.15f, 0.1f)
                      .SetRelative()
                      .SetLoops(2, tween::LoopType::Yoyo))
            .SetTarget(*this);
}

// With 11 spawned and 8 left this gives 3. A player killed and revived is back in the list and no
// longer counts as dead.
int RedLightGreenLightMiniGameHandler::GetDeathCount() const {
    return spawnCount - static_cast<int>(characterBases.size());
}

// Returns at once; the outcome follows from the task, which is bound to this handler and waits a
// fixed 0.1 seconds.
void RedLightGreenLightMiniGameHandler::FinishGame(bool isFail, float /*delay*/) {
    tasks::BindTo(*this, CompleteLevelAsync(isFail)).Forget();
}

// Does not end the round itself; it only has the remaining characters shot.
void RedLightGreenLightMiniGameHandler::TimerHasExpired() {
    if (weaponManager) weaponManager->AllCharacterDead();
}

// The callers set the count before CompleteLevel. A missing menu service or menu just skips the
// text.
template <class Menu>
void RedLightGreenLightMiniGameHandler::SetMenuText(int count) {
    if (!menuService) return;
    if (Menu* menu = menuService->Get<Menu>()) menu->SetText(count);
}

tasks::Task<> RedLightGreenLightMiniGameHandler::CompleteLevelAsync(bool isFail) {
    co_await tasks::Seconds(0.1f);
    if (!isFail) {
        if (CameraSystem::CameraService* cameras = Cameras())
            SetCamera(cameras->GameWonVirtualCamera());
        // The player is left out of the number: 11 spawned gives 10, however many runners are
        // still alive.
        SetMenuText<MenuSystem::GameWonMenu>(spawnCount - 1);
        CompleteLevel(false);
        co_return;
    }
    HideDefaultTextTutorialAtOnce();
    if (gameFailedFreeLookCamera) gameFailedFreeLookCamera->SetEnabled(true);
    co_await tasks::NextFrame();
    if (gameFailedFreeLookCamera) gameFailedFreeLookCamera->XAxis.InputAxisValue = 0.1f;
    // Everything that needs running time, such as the one-frame wait above, has to come before
    // this. The popup's answer starts time again.
    engine::Time::SetTimeScale(0);
    GiveSecondChance(true);
    if (CameraSystem::CameraService* cameras = Cameras()) cameras->CloseAllCameras();
}

void RedLightGreenLightMiniGameHandler::HideDefaultTextTutorialAtOnce() {
    if (!defaultTextTutorial) return;
    defaultTextTutorial->SetDuration(0);
    HideDefaultTextTutorial();
}

// The first failure offers the popup and the level stays open until it is answered. A failure
// after the respawn completes the level as lost. A further failure while the popup is up but no
// respawn has happened matches neither branch and is ignored.
void RedLightGreenLightMiniGameHandler::GiveSecondChance(bool /*isFail*/) {
    if (!isSecondChanceAppearedOnce) {
        if (!popupService && Lumo::HasService<PopupSystem::PopupService>())
            popupService = Lumo::GetService<PopupSystem::PopupService>();
        revealPopup = popupService ? popupService->Create<PopupSystem::RevealPopup>() : nullptr;
        if (!revealPopup) {
            engine::Log::Error("The second chance popup could not be made; the level fails");
            // No popup means nobody can answer it, so time is released here and the level ends as
            // failed.
            engine::Time::SetTimeScale(1);
            SetMenuText<MenuSystem::GameFailMenu>(GetDeathCount());
            CompleteLevel(true);
            return;
        }
        revealPopup->SetText(GetDeathCount());
        if (miniGameCanvasHandler) miniGameCanvasHandler->Disappear(0.25f);
        revealPopup->Appear();
        secondChanceUsedToken =
            revealPopup->OnSecondChanceUsed.Subscribe(lifetime(), [this] { OnSecondChanceUsed(); });
        secondChanceDismissedToken = revealPopup->OnSecondChanceDismissed.Subscribe(
            lifetime(), [this](bool isFail) { OnSecondChanceDismissed(isFail); });
        // Set only once the popup exists and its events are subscribed, so the failed attempt
        // above does not use up the chance.
        isSecondChanceAppearedOnce = true;
    } else if (isRespawned) {
        SetMenuText<MenuSystem::GameFailMenu>(GetDeathCount());
        CompleteLevel(true);
    }
}

void RedLightGreenLightMiniGameHandler::OnSecondChanceUsed() {
    engine::Time::SetTimeScale(1);
    // Tops the timer up and never shortens it: 12 seconds left becomes 30, while 45 stays 45.
    if (countDownForGame && countDownForGame->timer < kSecondChanceTime) {
        countDownForGame->Init(kSecondChanceTime);
        countDownForGame->StartTimer();
    }
    ReSpawnPlayer();
}

// Swaps the dead player for a new one at the position last given to HoldPlayerLastPosition.
void RedLightGreenLightMiniGameHandler::ReSpawnPlayer() {
    if (spawnedPlayer) engine::Destroy(spawnedPlayer->gameObject());
    SpawnPlayer(playerLastPosition);
    if (miniGameCanvasHandler) miniGameCanvasHandler->Appear(0.25f);
    if (gameFailedFreeLookCamera) gameFailedFreeLookCamera->SetEnabled(false);
    // LevelStarted has already run for the former player, so the new one must be started here.
    if (spawnedPlayer) spawnedPlayer->StartLevel();
    // From now on GiveSecondChance treats a failure as final.
    isRespawned = true;
}

void RedLightGreenLightMiniGameHandler::OnSecondChanceDismissed(bool /*isFail*/) {
    // Time stood still for the popup, so a refusal has to release it just as an acceptance does.
    engine::Time::SetTimeScale(1);
}

// Cuts off input and the popup once the outcome is settled, so that a late answer cannot respawn
// the player in a finished level.
void RedLightGreenLightMiniGameHandler::LevelCompleted(bool /*isFail*/) {
    if (spawnedPlayer)
        if (TouchJoystick* stick = spawnedPlayer->Joystick()) stick->ToggleTouchEvents(false);
    if (revealPopup) {
        revealPopup->OnSecondChanceUsed.Unsubscribe(secondChanceUsedToken);
        revealPopup->OnSecondChanceDismissed.Unsubscribe(secondChanceDismissedToken);
    }
}

void RedLightGreenLightMiniGameHandler::OnDisable() {
    BaseSceneLevelHandler::OnDisable();
    // The time scale outlives this handler; leaving the round while it is 0 would freeze whatever
    // comes next.
    engine::Time::SetTimeScale(1);
}

void RedLightGreenLightMiniGameHandler::OnDestroy() {
    if (countDownForGame) countDownForGame->TimeHasExpired.Unsubscribe(timerToken);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
