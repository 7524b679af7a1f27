// The contestants' death: once, into the ragdoll, greyed out, with a failure haptic and the
// killed event; the human's marker shrinking away; the burst; the fall trigger below the floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "haptics/haptics.h"
#include "minigames/survival_arena/platform_fall_trigger.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "players_fixture.h"

namespace arenatest {
namespace {

using engine::Vector3;
using haptics::HapticPattern;
using Lumoworks::MiniGames::SurvivalArena::PlatformFallTrigger;

// Counts over the whole record, which outlives a single player, so a test that needs an exact
// number has to clear the record first.
int Played(HapticPattern pattern) {
    const auto& played = haptics::Haptics::played();
    return static_cast<int>(std::count_if(
        played.begin(), played.end(), [pattern](const auto& p) { return p.pattern == pattern; }));
}

// The listener writes each killed event into a list of the fixture, so a test can check how often
// the event came and for whom. Input is switched on as well, which gives the death something to
// switch off.
class PlayerDeathTest : public PlayersTest {
  protected:
    // Made, initialised and listened to.
    PlayerBase* Make(bool human, Vector3 position = {}) {
        PlayerBase* player = human ? static_cast<PlayerBase*>(MakeHuman(position))
                                   : static_cast<PlayerBase*>(MakeAI(position));
        Run(kFrame);
        player->InitAsync(nullptr).Forget();
        player->OnKilled.Subscribe([this](PlayerBase* dead) { killed.push_back(dead); });
        player->EnableInput();
        return player;
    }

    std::vector<PlayerBase*> killed;
};

TEST_F(PlayerDeathTest, KillIsFinalAndHappensOnce) {
    struct Case {
        const char* name;
        bool human;
        bool controllerStaysOn;
    };
    // The difference between the two kinds: the human's controller stays enabled after death, the
    // computer player's is turned off. Everything else checked in the loop holds for both.
    const Case cases[] = {{"human", true, true}, {"computer", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        haptics::Haptics::ClearRecord();
        killed.clear();
        PlayerBase* player = Make(c.human);

        player->Kill();
        // The second call must add no event and no haptic; the counts of exactly one below depend
        // on it.
        player->Kill();

        EXPECT_TRUE(player->IsDead());
        EXPECT_EQ(player->playerState, PlayerState::Dead);
        ASSERT_EQ(killed.size(), 1u);
        EXPECT_EQ(killed[0], player);
        EXPECT_EQ(Played(HapticPattern::Failure), 1);
        EXPECT_FALSE(player->GetComponent<character::CharacterInput>()->enabled());
        EXPECT_EQ(player->GetComponent<character::ThirdPersonController>()->enabled(),
                  c.controllerStaysOn);
        RagdollHandler& ragdoll = Ragdoll(*player);
        EXPECT_FALSE(ragdoll.animator()->enabled());
        // Bones that are no longer kinematic are moved by physics, and the animator is off so that
        // it does not pose them at the same time.
        for (const auto& bone : ragdoll.Rigidbodies())
            EXPECT_FALSE(bone->isKinematic());
        engine::Destroy(player->gameObject());
        Run(kFrame);
    }
}

TEST_F(PlayerDeathTest, TheBodyGreysOutAndTheOutfitReturnsToItsColourAfterADelay) {
    PlayerBase* player = Make(false);
    EXPECT_EQ(player->preColor, kOutfit);
    // Red differs from the outfit's first colour, so the return to that colour can be seen. At 0.3
    // s nothing has changed yet; at 0.9 s the saturation is 0 and the outfit has its first colour
    // back.
    player->ChangeOutfitColor({1, 0, 0, 1});
    player->Kill();

    Run(0.3f);
    for (const auto& material : player->baseMesh->materials())
        EXPECT_EQ(material->GetFloat("_Saturation"), 1);
    EXPECT_EQ(Outfit(*player).color(), engine::Color(1, 0, 0, 1));

    Run(0.6f);
    for (const auto& material : player->baseMesh->materials())
        EXPECT_EQ(material->GetFloat("_Saturation"), 0);
    EXPECT_EQ(Outfit(*player).color(), kOutfit);
}

TEST_F(PlayerDeathTest, TheHumansMarkerShrinksAwayAndASecondKillRestartsIt) {
    auto* human = static_cast<PlayerHuman*>(Make(true));
    human->Kill();
    Run(0.5f);
    EXPECT_NE(human->indicator->localScale().x, 1.0f);
    // The marker is the exception to dying once: a second kill starts its shrink over. That is at
    // 0.5 s, so at 1.0 s the marker is still visible, and at 1.3 s, 0.8 s after the restart, it is
    // gone.
    human->Kill();
    Run(0.5f);
    // The first shrink would have ended by now.
    EXPECT_GT(std::abs(human->indicator->localScale().x), 0.0f);
    Run(0.3f);
    EXPECT_EQ(human->indicator->localScale(), Vector3(0, 0, 0));
}

TEST_F(PlayerDeathTest, TheBurstThrowsTheBonesAndWhateverLiesWithinItsRadius) {
    PlayerBase* player = Make(false);
    // The two bodies lie 4 m and 8 m from the player, on either side of the burst's reach: the
    // first must be thrown and the second must not move at all.
    engine::Rigidbody* near = MakeLooseBody({0, 1.3f, 4});
    engine::Rigidbody* far = MakeLooseBody({0, 1.3f, 8});
    Run(kFrame);

    player->Kill();

    EXPECT_GT(
        Ragdoll(*player).GetBoneByName("head")->GetComponent<engine::Rigidbody>()->velocity().y,
        0.0f);
    EXPECT_GT(near->velocity().z, 0.0f);  // away from the centre behind it
    // Checked straight after the kill, with no frame in between, so neither gravity nor a
    // collision can have added any speed.
    EXPECT_EQ(far->velocity().magnitude(), 0.0f);
}

TEST_F(PlayerDeathTest, FallingIntoTheTriggerBelowTheFloorKillsOnce) {
    auto* volume = engine::GameObject::Create("PlatformFallTrigger");
    volume->transform()->SetPosition({0, -10, 0});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    // Centred at y -10 and 2 high, the volume spans y -11 to -9. The player is later put at -10.5
    // and the crate at -10, both inside it.
    box->SetSize({40, 2, 40});
    box->SetIsTrigger(true);
    volume->AddComponent<PlatformFallTrigger>();
    PlayerBase* player = Make(false, {0, 5, 0});
    engine::Rigidbody* crate = MakeLooseBody({3, 5, 0});

    // The controller, the trigger and the bones all reach the volume.
    player->transform()->SetPosition({0, -10.5f, 0});
    crate->transform()->SetPosition({3, -10, 0});
    Run(0.2f);

    EXPECT_TRUE(player->IsDead());
    // Several colliders of one player enter the volume, yet only one event may come. The crate
    // enters too and must add none, since it is no player.
    EXPECT_EQ(killed.size(), 1u);
}

}  // namespace
}  // namespace arenatest
