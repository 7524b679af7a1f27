#pragma once
// A bump level for the tests, built here: a flat square ground (top at y -0.6) with a mesh
// collider, the fall-out trigger 8 m below, the player's spawn point at the origin, the round
// controller with its counter, timer, joystick, camera rig, fence and intro camera, and small
// rider templates (body, sphere collider, ball, animator, ground ray; the computer rider adds a
// seeker and a follower). The level scene is loaded from the build list so that tests can unload
// it. Around it: game state, cameras, the game's menus, the second-chance popup and feedbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "flow/count_down_for_game.h"
#include "minigames/bump/ai_enemy.h"
#include "minigames/bump/bump_mini_game.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_counter.h"
#include "minigames/bump/character_joystick_controller.h"
#include "minigames/bump/character_settings.h"
#include "minigames/bump/dead_collider.h"
#include "minigames/bump/player.h"
#include "minigames/bump/spawn_ground.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace engine {
class Camera;
class GameObject;
class MeshCollider;
class ParentConstraint;
class Scene;
class Transform;
}  // namespace engine

namespace vcam {
class VirtualCamera;
}

namespace Lumoworks::CameraSystem {
class CameraService;
}
namespace Lumoworks::GameSystem {
class GameService;
}
namespace Lumoworks::MenuSystem {
class GameFailMenu;
class GameWonMenu;
}  // namespace Lumoworks::MenuSystem
namespace Lumoworks::PopupSystem {
class PopupService;
class RevealPopup;
}  // namespace Lumoworks::PopupSystem

namespace bumptest {

using Lumoworks::MiniGames::CountDownForGame;
using Lumoworks::MiniGames::Bump::AIEnemy;
using Lumoworks::MiniGames::Bump::BumpMiniGame;
using Lumoworks::MiniGames::Bump::BumpMiniGameHandler;
using Lumoworks::MiniGames::Bump::CharacterBase;
using Lumoworks::MiniGames::Bump::CharacterCounter;
using Lumoworks::MiniGames::Bump::CharacterJoystickController;
using Lumoworks::MiniGames::Bump::CharacterSettings;
using Lumoworks::MiniGames::Bump::CharacterSettingsValues;
using Lumoworks::MiniGames::Bump::CharacterState;
using Lumoworks::MiniGames::Bump::DeadCollider;
using Lumoworks::MiniGames::Bump::Player;
using Lumoworks::MiniGames::Bump::SpawnGround;

inline constexpr float kFrame = 1.0f / 60;
inline constexpr int kGroundLayer = 8;
// Half the side of the square ground.
inline constexpr float kGroundHalf = 10;
inline constexpr float kGroundTop = -0.6f;

const char* ToString(CharacterState state);

std::shared_ptr<CharacterSettings> Settings(float startForceValue = 100, float strengthenValue = 50,
                                            float maxMoveSpeed = 420);

class RoundTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A level of that many computer riders, all of one entry, and the target.
    static std::shared_ptr<BumpMiniGame> MakeLevel(int riders, int target, int countDown = 60);
    // The level's entries instead, each {settings, count}.
    static std::shared_ptr<BumpMiniGame> MakeLevel(std::vector<CharacterSettingsValues> entries,
                                                   int target, int countDown = 60);

    // The controller's Init (riders placed), then play starts.
    void Init(std::shared_ptr<BumpMiniGame> level);
    void Start();
    void InitAndStart(std::shared_ptr<BumpMiniGame> level) {
        Init(std::move(level));
        Start();
    }

    std::vector<AIEnemy*> ComputerRiders() const;
    Player* ThePlayer() const { return handler->player.get(); }
    bool InRound(const CharacterBase* rider) const;
    // The rider reaches the fall-out trigger.
    void Fall(CharacterBase* rider);
    // Computer riders fall, the first ones of the round, until that many riders are left.
    void FallUntil(int left);
    Lumoworks::PopupSystem::RevealPopup* Popup() const;
    // A contact of the rider with the other at the point, as the physics reports it.
    static void Contact(CharacterBase& rider, CharacterBase& other, engine::Vector3 point);

    static void Run(float seconds);
    static bool RunUntil(const std::function<bool()>& condition, float seconds);

    testsupport::RecordingFrameworkHandler framework;
    engine::LogCapture logs;

    Lumoworks::GameSystem::GameService* game = nullptr;
    Lumoworks::CameraSystem::CameraService* cameras = nullptr;
    vcam::VirtualCamera* playingCamera = nullptr;
    vcam::VirtualCamera* failedCamera = nullptr;
    engine::Camera* mainCamera = nullptr;
    Lumoworks::MenuSystem::GameWonMenu* wonMenu = nullptr;
    Lumoworks::MenuSystem::GameFailMenu* failMenu = nullptr;
    Lumoworks::PopupSystem::PopupService* popups = nullptr;

    engine::Scene* levelScene = nullptr;
    BumpMiniGameHandler* handler = nullptr;
    engine::MeshCollider* ground = nullptr;
    DeadCollider* deadZone = nullptr;
    CharacterCounter* counter = nullptr;
    CountDownForGame* timer = nullptr;
    CharacterJoystickController* joystick = nullptr;
    engine::ParentConstraint* rig = nullptr;
    engine::GameObject* fence = nullptr;
    engine::GameObject* firstCamera = nullptr;

    // Completions of the round as they were raised: true for a failed level.
    std::vector<bool> completions;
};

}  // namespace bumptest
