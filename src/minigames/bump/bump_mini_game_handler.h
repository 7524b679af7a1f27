#pragma once
// The bump round: spawns the riders on the ground, keeps the count of riders left, wins when no
// more than the target are left with the player among them, slows time to a standstill at the
// player's first fall to offer the second chance, and fails at a later fall.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "flow/base_scene_level_handler.h"
#include "minigames/bump/bump_mini_game.h"
#include "tasks/task.h"
#include "tween/tween.h"

namespace engine {
class GameObject;
class ParentConstraint;
class Transform;
}  // namespace engine

namespace Lumoworks::PopupSystem {
class RevealPopup;
}

namespace Lumoworks::MiniGames {
class CountDownForGame;
}

namespace Lumoworks::MiniGames::Bump {

class CharacterBase;
class CharacterCounter;
class CharacterJoystickController;
class CharacterSettings;
class DeadCollider;
class Player;
class SpawnGround;

class BumpMiniGameHandler : public LevelSystem::MiniGame::BaseSceneLevelHandler<BumpMiniGame> {
  public:
    // Gravity of the round, and the engine's own, given back when the round goes.
    static constexpr engine::Vector3 kRoundGravity{0, -40, 0};
    static constexpr engine::Vector3 kDefaultGravity{0, -9.81f, 0};
    // Unscaled seconds time takes to stand still at the player's first fall.
    static constexpr float kTimeStopDuration = 0.9f;
    // Scaled seconds before the won and failed outcomes are reported.
    static constexpr float kSuccessDelay = 1;
    static constexpr float kFailDelay = 0.5f;

    // Every rider still in the round: the computer riders in spawn order, the player last.
    std::vector<engine::Ref<CharacterBase>> allCharacter;
    // Editor-set.
    std::vector<engine::Color> ballColorsList;
    engine::Color playerColor;
    engine::Ref<CharacterJoystickController> characterJoystickController;
    engine::Ref<CountDownForGame> countDownForGame;
    engine::Ref<CharacterCounter> characterCounter;
    engine::Ref<DeadCollider> deadCollider;
    engine::Ref<SpawnGround> spawnGround;
    engine::Ref<engine::ParentConstraint> cameraFollowerParent;
    engine::Ref<engine::GameObject> fenceGO;
    engine::Ref<engine::Transform> playerTransformTarget;
    engine::Ref<engine::GameObject> firstCamera;

    engine::Ref<Player> player;
    int enemyCounter = 0;  // computer riders spawned at the start
    engine::Ref<PopupSystem::RevealPopup> revealPopup;
    int failCounter = 0;
    bool successControl = false;

    // The count shown: negative values are ignored, others kept within [target, riders spawned
    // + 1] (the target when that range is empty).
    int CharacterCountForSetText() const { return characterCountForSetText; }
    void SetCharacterCountForSetText(int value);

    void Init(std::shared_ptr<BumpMiniGame> level) override;
    // A rider fell out; one that has already left is ignored.
    void RemoveCharacter(CharacterBase* deadCharacterBase);
    // The player fell.
    void FailGame();
    // Null when no rider is left.
    CharacterBase* GetRandomSelectCharacter() const;
    void RandomTargetSet();
    void SetCharacterCounter();
    void SuccessGame();
    // The level timer's end does not end the round.
    void TimeHasExpired() {}
    void CreateFeedBackText(const std::string& message);

    void OnDestroy() override;

  protected:
    void LevelStarted() override;

  private:
    void SpawnAIEnemies();
    void SpawnPlayer();
    // A computer rider at a random spawn point, in the round's list.
    CharacterBase* SpawnAIEnemy(const std::string& name, const CharacterSettings& settings);
    // Fills up to the target after it has been reached, with celebrating computer riders.
    void SpawnFillers();
    bool PlayerInRound() const;
    tasks::Task<> SuccessWait();
    tasks::Task<> FailWait();
    void ShowSecondChance();
    void OnSecondChanceUsed();
    // The popup skips the level itself; failing it too would report it twice.
    void OnSecondChanceDismissed();
    void UnsubscribePopup();
    // The game-failed camera of the camera service, when there is one.
    static void EnableEndCamera();
    template <class Menu>
    static void SetMenuText(int count);

    int characterCountForSetText = 0;
    tween::Tween timeScaleTween;
    engine::EventToken secondChanceUsedToken = 0;
    engine::EventToken secondChanceDismissedToken = 0;
    engine::EventToken timerToken = 0;
};

}  // namespace Lumoworks::MiniGames::Bump
