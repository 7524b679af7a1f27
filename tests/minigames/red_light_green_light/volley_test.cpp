// The turrets' volleys and their homing bullets: who is shot, by which turret, where the bullet
// flies, and who it kills.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "flow/ragdoll_handler.h"
#include "minigames/red_light_green_light/bullet.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "round_fixture.h"

namespace rlgltest {
namespace {

using engine::Vector3;
using Lumoworks::MiniGames::RedLightGreenLight::Bullet;

// Counts the bullets that touch the object it is on.
class BulletProbe : public engine::Component {
  public:
    // Other colliders, such as a runner's own parts, leave the count alone, so a value above zero
    // proves that a bullet entered this object's trigger contact.
    void OnTriggerEnter(engine::Collider* other) override {
        if (other && other->GetComponent<Bullet>()) ++touches;
    }
    int touches = 0;
};

std::vector<Bullet*> Bullets() {
    return engine::FindObjectsOfType<Bullet>();
}

// A bullet's target is a transform inside the runner, such as a ragdoll bone, so the lookup climbs
// to the root, where the CharacterBase sits. It returns null for a bullet without a target, and
// for one whose target's root is no character.
CharacterBase* TargetOf(const Bullet* bullet) {
    return bullet->target ? bullet->target->root()->gameObject()->GetComponent<CharacterBase>()
                          : nullptr;
}

class VolleyTest : public RoundTest {
  protected:
    // Runners standing still but counted as moving, spread across the track.
    std::vector<AICharacter*> MovingRunners(const std::vector<float>& zs) {
        // Runner i stands at x = -8 + 4i, so five runners reach from -8 to 8 and do not block one
        // another's line of fire. The order of zs is the order of the returned vector, which lets
        // a test name a runner by its index.
        std::vector<AICharacter*> out;
        std::vector<engine::Ref<CharacterBase>> all;
        float x = -8;
        for (float z : zs) {
            AICharacter* runner = Runner({x, 0, z});
            runner->Move(0);
            out.push_back(runner);
            all.emplace_back(runner);
            x += 4;
        }
        // The handler gets the complete list here. A runner a test creates afterwards is unknown
        // to it until the test hands over an extended list.
        handler->SetCharacterBases(all);
        return out;
    }
    // Settings such as weaponTarget, bulletColors and someTimeDead are made before this call,
    // because the first volley leaves at the first step after it.
    void Arm() {
        weapons->Init(handler);
        weapons->ShootActive(true);
    }
    static int CountDead(const std::vector<AICharacter*>& runners) {
        return static_cast<int>(std::count_if(runners.begin(), runners.end(), [](auto* r) {
            return r->characterState == CharacterState::Dead;
        }));
    }
};

// Depths 3, 5, 1, 4, 2 are deliberately out of order: the three furthest are indices 1, 3 and 0,
// so neither list order nor position across the track can give the expected result by chance.
TEST_F(VolleyTest, ThreeTurretsShootTheThreeFurthestAtOnceAndTheOthersAtTheNextCheck) {
    auto runners = MovingRunners({3, 5, 1, 4, 2});
    weapons->bulletColors = {engine::Color::yellow(), engine::Color::blue()};
    Arm();
    engine::World::Step();

    ASSERT_EQ(weapons->allWeapons.size(), 3u);
    std::vector<CharacterBase*> expected{runners[1], runners[3], runners[0]};  // z 5, 4, 3
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u) << "the first check of the hold fires at once";
    // Three bullets and a set of three targets together prove that no runner was given two
    // bullets.
    std::set<CharacterBase*> targets;
    for (Bullet* bullet : bullets) {
        targets.insert(TargetOf(bullet));
        const engine::Color color = bullet->skin->material()->color();
        EXPECT_TRUE(color == engine::Color::yellow() || color == engine::Color::blue());
    }
    EXPECT_EQ(targets, std::set<CharacterBase*>(expected.begin(), expected.end()));
    for (size_t i = 0; i < turrets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(turrets[i]->anim->GetBool("Shoot"));
        ASSERT_EQ(weapons->killCharacter[i].get(), expected[i]) << "furthest first";
        // Both vectors lose their height before the comparison, so only the heading is judged and
        // a turret may stand above its target or pitch towards it.
        Vector3 towards = expected[i]->transform()->position() - turrets[i]->skin->position();
        towards.y = 0;
        Vector3 aim = turrets[i]->skin->forward();
        aim.y = 0;
        EXPECT_LT(Vector3::Angle(aim, towards), 2.0f) << "turret i aims at target i";
    }

    // The limit of 0.2 seconds ends before the next check. A longer wait could let the second
    // volley kill the remaining two, and a count of exactly three could be missed.
    ASSERT_TRUE(RunUntil([&] { return CountDead(runners) == 3; }, 0.2f));
    for (CharacterBase* runner : expected)
        EXPECT_FALSE(Contains(runner));
    EXPECT_EQ(runners[2]->characterState, CharacterState::Moving) << "waits for the next check";
    EXPECT_EQ(runners[4]->characterState, CharacterState::Moving);
    EXPECT_EQ(Bullets().size(), 0u);

    // At most half a second has now passed since the first volley, which is enough for the second
    // check and for its bullets to arrive.
    Run(0.3f);
    EXPECT_EQ(CountDead(runners), 5) << "shot at the next check";
    EXPECT_TRUE(handler->CharacterBases().empty());

    weapons->ShootActive(false);
    for (ToyTurret* turret : turrets)
        EXPECT_FALSE(turret->anim->GetBool("Shoot"));
}

// Seven runners are listed, but one is frozen and one is idle, which leaves five targets for three
// turrets. With someTimeDead the volley is not limited to one bullet per turret.
TEST_F(VolleyTest, OnlyMovingRunnersAreShotAndWithSomeTimeDeadEveryOneOfThemAtOnce) {
    auto runners = MovingRunners({1, 2, 3, 4, 5, 6});
    runners[4]->Stop(true);
    // At z 9 the idle runner is the furthest of all, so it would be shot first if distance alone
    // decided.
    AICharacter* idle = Runner({20, 0, 9});
    auto all = handler->CharacterBases();
    all.emplace_back(idle);
    handler->SetCharacterBases(all);
    weapons->someTimeDead = true;
    Arm();
    engine::World::Step();

    // A multiset keeps duplicates, so a runner shot at twice would show as a count of 2 instead of
    // being merged.
    std::multiset<CharacterBase*> targets;
    for (Bullet* bullet : Bullets())
        targets.insert(TargetOf(bullet));
    EXPECT_EQ(targets.size(), 5u) << "more targets than turrets";
    for (size_t i = 0; i < runners.size(); ++i)
        EXPECT_EQ(targets.count(runners[i]), i == 4 ? 0u : 1u) << i;
    EXPECT_EQ(targets.count(idle), 0u);

    Run(0.5f);
    EXPECT_EQ(CountDead(runners), 5);
    EXPECT_EQ(runners[4]->characterState, CharacterState::Frezee);
    EXPECT_EQ(idle->characterState, CharacterState::Idle);
    // The frozen and the idle runner are the two left; the dead ones have been taken off the list.
    EXPECT_EQ(handler->CharacterBases().size(), 2u);
}

// Both ways of choosing targets, and AllCharacterDead as well, have to cope with an empty turret
// list while there are moving runners to shoot.
TEST_F(VolleyTest, WithoutTurretsAVolleyIsSkipped) {
    for (bool someTimeDead : {false, true}) {
        SCOPED_TRACE(someTimeDead);
        auto runners = MovingRunners({1, 2});
        // The new object has no turrets under it, so Init finds none. It has to be set before Arm.
        weapons->weaponTarget = engine::GameObject::Create("NoTurrets")->transform();
        weapons->someTimeDead = someTimeDead;
        Arm();
        Run(0.6f);
        weapons->AllCharacterDead();
        Run(0.2f);
        EXPECT_TRUE(weapons->allWeapons.empty());
        EXPECT_EQ(Bullets().size(), 0u);
        EXPECT_EQ(CountDead(runners), 0);
        // A timer that merely kept growing would have passed fireRate, so this shows that the
        // checks still ran although nothing was fired.
        EXPECT_LT(weapons->fireTimer, weapons->fireRate) << "still reset at each check";
    }
}

TEST_F(VolleyTest, ABulletPassesThroughOtherRunnersAndKillsOnlyItsTarget) {
    auto runners = MovingRunners({0});
    AICharacter* target = runners[0];
    target->transform()->SetPosition({0, 0, 0});
    // The bystander is created after the list was handed over, so it cannot be picked as a target
    // and only the bullet's path can bring the two together.
    AICharacter* bystander = Runner({0, 0, 10});
    auto* probe = bystander->gameObject()->AddComponent<BulletProbe>();
    // In line with both, its muzzle a metre up and 45 ahead.
    engine::Transform* turret = turrets[0]->transform();
    // The turret is shifted by the gap between the wanted muzzle position (0, 1, 45) and the
    // present one. The muzzle moves along with it and lands exactly there, whatever its offset
    // from the turret.
    turret->SetPosition(turret->position() + Vector3(0, 1, 45) -
                        turrets[0]->shootingTarget->position());
    // Target i goes to turret i, so with a single target it is the first turret that fires, and
    // only its speed and place matter.
    turrets[0]->shootSpeed = 3;  // slow enough to be seen crossing the bystander
    Arm();
    engine::World::Step();
    // Without this the following checks would add bullets while the slow one is still in flight,
    // and the touches could no longer be traced to one shot.
    weapons->ShootActive(false);  // one volley
    ASSERT_EQ(Bullets().size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return target->characterState == CharacterState::Dead; }, 2.5f));
    EXPECT_GT(probe->touches, 0) << "the bullet went through the bystander";
    EXPECT_EQ(bystander->characterState, CharacterState::Idle);
    EXPECT_TRUE(bystander->CharacterController()->enabled());
    EXPECT_TRUE(handler->CharacterBases().empty()) << "only the target was taken off";
}

// The positions of all bodies are recorded before the shot, because the raised aim point must be
// computed for the bullet alone and not written back to the bone it is taken from.
TEST_F(VolleyTest, ABulletAimsHalfAUnitAboveTheBodyWithoutMovingIt) {
    auto runners = MovingRunners({2});
    std::vector<Vector3> bones;
    std::vector<engine::Transform*> bodies;
    for (const auto& body : runners[0]->GetRagdollHandler()->Rigidbodies()) {
        bodies.push_back(body->transform());
        bones.push_back(body->transform()->position());
    }
    Arm();
    engine::World::Step();
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), bullets[0]->target.get()), bodies.end())
        << "a body of the ragdoll";
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(bodies[i]->position(), bones[i]) << "the body was not moved";
    EXPECT_EQ(bullets[0]->lerpSpeed, turrets[0]->shootSpeed);

    // At a target that is no runner the bullet stays on the aim point until it expires.
    auto* post = engine::GameObject::Create("Post");
    // Half a unit above (3, 1, 20) gives (3, 1.5, 20), the point where the bullet is expected to
    // rest below.
    post->transform()->SetPosition({3, 1, 20});
    turrets[1]->Shoot(post->transform(), engine::Color::green());
    turrets[2]->Shoot(nullptr, engine::Color::green());
    // One second lets the runner's bullet hit and vanish, so the one bullet left is the green one
    // fired at the post.
    Run(1);
    bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u) << "a turret without a target does nothing";
    EXPECT_LT((bullets[0]->transform()->position() - Vector3(3, 1.5f, 20)).magnitude(), 0.01f);
    EXPECT_EQ(post->transform()->position(), Vector3(3, 1, 20));
    EXPECT_EQ(bullets[0]->skin->material()->color(), engine::Color::green());
    EXPECT_EQ(bullets[0]->transform()->parent(), nullptr) << "detached from the muzzle";
    // Together with the second already run this makes 3.1 seconds, just past the bullet's lifetime
    // of three.
    Run(2.1f);
    EXPECT_EQ(Bullets().size(), 0u) << "gone three seconds after it was fired";
}

TEST_F(VolleyTest, EveryBodyOfTheRagdollIsAFatalAim) {
    // The head's aim point lies above every collider of the runner: arriving there is a hit.
    for (const char* bone : {"root.x", "spine", "head"}) {
        SCOPED_TRACE(bone);
        AICharacter* runner = Runner({0, 0, 5});
        // The weapons are not armed here, so the bullet fired by hand is the only thing that can
        // kill the runner or shorten the list.
        handler->SetCharacterBases({engine::Ref<CharacterBase>(runner)});
        turrets[1]->Shoot(runner->GetRagdollHandler()->GetBoneByName(bone), engine::Color::red());
        ASSERT_TRUE(RunUntil([&] { return runner->characterState == CharacterState::Dead; }, 0.5f));
        EXPECT_TRUE(handler->CharacterBases().empty());
        Run(0.1f);
        EXPECT_EQ(Bullets().size(), 0u) << "the bullet went with the hit";
        // The next bone's runner is created at the same spot, so this one has to go first or its
        // colliders would stand in the way.
        engine::Destroy(runner->gameObject());
    }
}

TEST_F(VolleyTest, TheTimersEndShootsEveryRunnerLeftExceptThoseAtTheFinish) {
    Init(MakeLevel(4, {20, 0, 10}, 2));
    Start();
    auto runners = ComputerRunners();
    ASSERT_EQ(runners.size(), 4u);
    // This runner has finished but remains in the handler's list, so it takes part in the count of
    // bullets below.
    runners[0]->Success(false, true);
    ASSERT_TRUE(RunUntil([&] { return !timer->startTimer; }, 3));
    // Time left on the radar shows that these bullets come from the timer's end and not from a
    // check during red light.
    EXPECT_GT(radar->RemainingTimeForRunTheRadar(), 0) << "during green light";
    std::multiset<CharacterBase*> targets;
    for (Bullet* bullet : Bullets())
        targets.insert(TargetOf(bullet));
    // Four computer runners and the player make five, so the finished runner is shot at too. What
    // spares it is its Success state when the bullet arrives, not the choice of targets.
    EXPECT_EQ(targets.size(), 5u) << "one bullet each, the player included";
    for (const auto& runner : handler->CharacterBases())
        EXPECT_EQ(targets.count(runner.get()), 1u);

    Run(0.5f);
    for (size_t i = 1; i < runners.size(); ++i)
        EXPECT_EQ(runners[i]->characterState, CharacterState::Dead) << i;
    EXPECT_EQ(SpawnedPlayer()->characterState, CharacterState::Dead);
    EXPECT_EQ(runners[0]->characterState, CharacterState::Success);
    ASSERT_EQ(handler->CharacterBases().size(), 1u);
    EXPECT_EQ(handler->CharacterBases()[0].get(), runners[0]) << "the finished runner stays";
}

}  // namespace
}  // namespace rlgltest
