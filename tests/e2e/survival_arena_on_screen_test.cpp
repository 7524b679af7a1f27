// An arena round as a person sees it, drawn offscreen while the bot plays: the floor's tiles, the
// players, a drone's beam while it kills, and the cycle pips and players-left count on the HUD
// each show, measured as the pixels that change when that part alone is hidden.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "minigames/survival_arena/ui_controller.h"
#include "on_screen_game_fixture.h"

namespace {

using engine::GameObject;
using engine::World;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

class SurvivalArenaOnScreenTest : public testsupport::OnScreenGameTest {
  protected:
    void SetUp() override {
        OnScreenGameTest::SetUp();
        if (IsSkipped()) return;
        engine::Random::InitState(1);
        // The first arena level of the game's level set.
        StartAtLevel(2);
    }

    // The beam of a drone while it kills; null when none does.
    static GameObject* LethalBeam() {
        auto* round = engine::FindObjectOfType<arena::SurvivalArenaMiniGameHandler>();
        arena::EnemyController* drones = round ? round->GetEnemyController() : nullptr;
        for (const auto& drone :
             drones ? drones->GetAllEnemies() : std::vector<engine::Ref<arena::EnemyHandlerBase>>{})
            if (drone && drone->IsFiring() && drone->beamParticle)
                return drone->beamParticle->gameObject();
        return nullptr;
    }
};

TEST_F(SurvivalArenaOnScreenTest, TheTilesThePlayersABeamAndTheHudAreOnScreenInPlay) {
    // Two minutes of the game at most until a drone's beam kills.
    for (int frame = 0; frame < 7200 && !(Playing() && LethalBeam()); ++frame) {
        bot.Update();
        World::Step();
    }
    // A quarter of a second into the lethal phase: its column is down.
    for (int frame = 0; frame < 15; ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(Playing());
    GameObject* beam = LethalBeam();
    ASSERT_NE(beam, nullptr);
    auto* round = engine::FindObjectOfType<arena::SurvivalArenaMiniGameHandler>();
    ASSERT_NE(round, nullptr);

    std::vector<GameObject*> players{round->GetPlayerHuman()->gameObject()};
    for (const auto& ai : round->PlayerAis())
        players.push_back(ai->gameObject());
    arena::UIController* hud = round->GetUIController();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->CycleUIHandlers().empty());
    const arena::CycleUIHandler& pip = *hud->CycleUIHandlers().front();
    const auto* playersLeft = hud->playersLeftUIHandler.get();
    ASSERT_NE(playersLeft, nullptr);

    const int screen = kWidth * kHeight;
    EXPECT_GT(PixelsOf({GameObject::Find("Platforms")}), screen / 3) << "the tiles fill the view";
    EXPECT_GT(PixelsOf({round->GetPlayerHuman()->gameObject()}), 200) << "the player shows";
    EXPECT_GT(PixelsOf(players), 40 * static_cast<int>(players.size())) << "the players show";
    EXPECT_GT(PixelsOf({beam}), 2000) << "the beam's column";
    EXPECT_GT(PixelsOf({hud->cycleUIHandlersParent->gameObject()}),
              static_cast<int>(hud->CycleUIHandlers().size()) * ScreenArea(pip) / 2)
        << "the cycle pips";
    EXPECT_GT(PixelsOf({playersLeft->gameObject()}), ScreenArea(*playersLeft) / 20)
        << "the players-left count's digits";
}

}  // namespace
