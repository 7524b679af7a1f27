#pragma once
// The round of red-light-green-light: lays the runners out, runs the level timer, starts the doll,
// the turrets and the runners, keeps the players-left count, offers one second chance after the
// player's death, and reports the outcome.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "flow/base_scene_level_handler.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"
#include "tasks/task.h"
#include "tween/sequence.h"

namespace engine {
class Mesh;
class Text;
class Transform;
}  // namespace engine

namespace vcam {
class FreeLookCamera;
class VirtualCameraBase;
}  // namespace vcam

namespace Lumoworks::MenuSystem {
class MenuService;
}

namespace Lumoworks::PopupSystem {
class PopupService;
class RevealPopup;
}  // namespace Lumoworks::PopupSystem

namespace Lumoworks::MiniGames {
class CountDownForGame;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class AICharacter;
class CharacterBase;
class Player;
class PlayerFollower;
class Radar;
class RunnerLabels;
class WeaponManager;

class RedLightGreenLightMiniGameHandler
    : public LevelSystem::MiniGame::BaseSceneLevelHandler<RedLightGreenLightMiniGame> {
  public:
    // Seconds on the timer at least after a second chance.
    static constexpr float kSecondChanceTime = 30;

    // Editor-set.
    engine::Ref<engine::Transform> playerStartPos;
    engine::TemplateRef player;       // a Player
    engine::TemplateRef aiCharacter;  // an AICharacter
    engine::Ref<PlayerFollower> playerFollower;
    engine::Ref<CountDownForGame> countDownForGame;
    float distanceBetweenObjects = 2;
    std::vector<std::shared_ptr<engine::Mesh>> skins;  // the computer runners' bodies
    engine::Ref<engine::Text> playerCountText;
    engine::Ref<engine::Text> playerLeftText;
    engine::Color color;  // the count pulses to it
    engine::Ref<Radar> radar;
    engine::Ref<WeaponManager> weaponManager;
    bool setNumberHolderTextActive = false;
    int playerNumberHolder = 0;
    engine::Ref<RunnerLabels> runnerLabels;  // hides the numbers under menus and popups
    engine::Ref<vcam::VirtualCameraBase> babyFocusCamera;
    engine::Ref<vcam::FreeLookCamera> gameFailedFreeLookCamera;
    engine::Ref<vcam::VirtualCameraBase> playerIdleCamera;
    engine::Ref<vcam::VirtualCameraBase> playerMovingCamera;

    vcam::VirtualCameraBase* PlayerIdleCamera() const { return playerIdleCamera.get(); }
    vcam::VirtualCameraBase* PlayerMovingCamera() const { return playerMovingCamera.get(); }

    // Every runner not killed: the computer runners in spawn order, then the player.
    const std::vector<engine::Ref<CharacterBase>>& CharacterBases() const { return characterBases; }
    void SetCharacterBases(std::vector<engine::Ref<CharacterBase>> runners) {
        characterBases = std::move(runners);
    }
    Player* SpawnedPlayer() const { return spawnedPlayer.get(); }
    const std::vector<engine::Vector3>& SpawnPoints() const { return spawnPoints; }
    int SpawnCount() const { return spawnCount; }
    bool IsSecondChanceAppearedOnce() const { return isSecondChanceAppearedOnce; }
    bool IsRespawned() const { return isRespawned; }

    void Init(std::shared_ptr<RedLightGreenLightMiniGame> level) override;

    // A runner died.
    void RemoveCharacterBase(CharacterBase* characterBase);
    // Ends the round a moment later; the delay has no effect.
    void FinishGame(bool isFail, float delay);
    void HoldPlayerLastPosition(engine::Vector3 position) { playerLastPosition = position; }
    int GetDeathCount() const;
    // The level time ran out: every runner left is shot.
    void TimerHasExpired();
    void OnSecondChanceUsed();
    void OnSecondChanceDismissed(bool isFail);

    void OnDisable() override;
    void OnDestroy() override;

  protected:
    void LevelStarted() override;
    void LevelCompleted(bool isFail) override;

  private:
    void SpawnPointsPositioning();
    void SpawnAICharacters();
    void SpawnPlayer(engine::Vector3 appearPos);
    void SetNumberHolder(CharacterBase& runner, int value);
    // At the player's death the game is about to stand still, when the tutorial text could not
    // shrink away: it goes at once.
    void HideDefaultTextTutorialAtOnce();
    void SetFreeLookCameraTargets();
    void SetCamera(vcam::VirtualCameraBase* camera);
    tasks::Task<> FocusOnTheDoll();
    tasks::Task<> CompleteLevelAsync(bool isFail);
    void GiveSecondChance(bool isFail);
    void ReSpawnPlayer();
    // The menu's count, when there is that menu.
    template <class Menu>
    void SetMenuText(int count);

    engine::Ref<Player> spawnedPlayer;
    std::vector<engine::Vector3> spawnPoints;
    std::vector<engine::Ref<CharacterBase>> characterBases;
    int spawnCount = 0;
    engine::Vector3 playerLastPosition;
    tween::Sequence playerLeftSequence;
    engine::Ref<MenuSystem::MenuService> menuService;
    engine::Ref<PopupSystem::PopupService> popupService;
    engine::Ref<PopupSystem::RevealPopup> revealPopup;
    engine::EventToken secondChanceUsedToken = 0;
    engine::EventToken secondChanceDismissedToken = 0;
    engine::EventToken timerToken = 0;
    bool isSecondChanceAppearedOnce = false;
    bool isRespawned = false;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
