#pragma once
// A red-light-green-light level for the tests, as the game's content builds it: the round
// controller with its doll, turrets, level timer, cameras, canvas texts and finish line, and the
// runner, player and bullet templates; the services it talks to (game state, cameras, the game's
// menus, popups and text tutorial). The track is wider than the game's, for the tests' spawn
// areas; three turrets stand in front of the doll, and the doll keeps the timing of Timing().

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "flow/count_down_for_game.h"
#include "minigames/red_light_green_light/ai_character.h"
#include "minigames/red_light_green_light/finish_platform.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/player_follower.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/radar_scroll_bar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "minigames/red_light_green_light/toy_turret.h"
#include "minigames/red_light_green_light/weapon_manager.h"
#include "support/recording_framework_handler.h"
#include "support/world_fixture.h"

namespace engine {
class Mesh;
class Text;
}  // namespace engine

namespace vcam {
class FreeLookCamera;
class VirtualCamera;
}  // namespace vcam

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

namespace rlgltest {

using Lumoworks::AICharacterSettings;
using Lumoworks::MiniGames::CountDownForGame;
using Lumoworks::MiniGames::RedLightGreenLight::AICharacter;
using Lumoworks::MiniGames::RedLightGreenLight::AICharacterDef;
using Lumoworks::MiniGames::RedLightGreenLight::CharacterBase;
using Lumoworks::MiniGames::RedLightGreenLight::CharacterState;
using Lumoworks::MiniGames::RedLightGreenLight::FinishPlatform;
using Lumoworks::MiniGames::RedLightGreenLight::Player;
using Lumoworks::MiniGames::RedLightGreenLight::PlayerFollower;
using Lumoworks::MiniGames::RedLightGreenLight::Radar;
using Lumoworks::MiniGames::RedLightGreenLight::RadarActivationTimeSetting;
using Lumoworks::MiniGames::RedLightGreenLight::RadarScrollBar;
using Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGame;
using Lumoworks::MiniGames::RedLightGreenLight::RedLightGreenLightMiniGameHandler;
using Lumoworks::MiniGames::RedLightGreenLight::ToyTurret;
using Lumoworks::MiniGames::RedLightGreenLight::WeaponManager;

inline constexpr float kFrame = 1.0f / 60;

// The doll's timing: green 5 s shortened by 1 s per cycle down to 2 s, red 3 s by 0.5 s down to
// 1 s, half-second turns of 180 degrees.
std::shared_ptr<RadarActivationTimeSetting> Timing();

const char* ToString(CharacterState state);

class RoundTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A level of that many computer runners in the area, all served by one tuning entry.
    static std::shared_ptr<RedLightGreenLightMiniGame> MakeLevel(int aiCount,
                                                                 engine::Vector3 area = {8, 0, 4},
                                                                 float countDown = 60);
    static std::shared_ptr<AICharacterSettings> Tuning(float stopChance, float moveChance,
                                                       float minSpeed = 4, float maxSpeed = 7);

    // The controller's Init (the runners are laid out), then play starts (the doll, turrets,
    // timer and runners run).
    void Init(std::shared_ptr<RedLightGreenLightMiniGame> level);
    void Start();
    // A computer runner from the template at the position, told of the controller but in no list.
    AICharacter* Runner(engine::Vector3 at);

    std::vector<AICharacter*> ComputerRunners() const;
    Player* SpawnedPlayer() const { return handler->SpawnedPlayer(); }
    Lumoworks::PopupSystem::RevealPopup* Popup() const;
    bool Contains(const CharacterBase* runner) const;

    // Frames for that many seconds of unscaled time.
    static void Run(float seconds);
    // Frames until the condition holds, for at most that many seconds; false on timeout.
    static bool RunUntil(const std::function<bool()>& condition, float seconds);

    testsupport::RecordingFrameworkHandler framework;
    engine::LogCapture logs;

    Lumoworks::GameSystem::GameService* game = nullptr;
    Lumoworks::CameraSystem::CameraService* cameras = nullptr;
    Lumoworks::MenuSystem::GameWonMenu* wonMenu = nullptr;
    Lumoworks::MenuSystem::GameFailMenu* failMenu = nullptr;
    Lumoworks::PopupSystem::PopupService* popups = nullptr;

    RedLightGreenLightMiniGameHandler* handler = nullptr;
    Radar* radar = nullptr;
    RadarScrollBar* bar = nullptr;
    WeaponManager* weapons = nullptr;
    std::vector<ToyTurret*> turrets;
    CountDownForGame* timer = nullptr;
    FinishPlatform* finish = nullptr;
    engine::Transform* playerStart = nullptr;
    engine::Vector3 startPosition;  // where the player starts; the race runs along +z
    vcam::VirtualCamera* dollCamera = nullptr;
    vcam::VirtualCamera* idleCamera = nullptr;
    vcam::VirtualCamera* movingCamera = nullptr;
    vcam::VirtualCamera* wonCamera = nullptr;
    vcam::FreeLookCamera* deathCamera = nullptr;

    // Completions of the round as they were raised: true for a failed level.
    std::vector<bool> completions;

    engine::TemplateRef runnerTemplate;
    std::shared_ptr<engine::Mesh> templateMesh;  // the runner templates' body mesh
    // The outfit colours of the runner and player templates (material 1).
    engine::Color runnerOutfit;
    engine::Color playerOutfit;
};

}  // namespace rlgltest
