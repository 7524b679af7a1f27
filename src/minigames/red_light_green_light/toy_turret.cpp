/*
 * Fires one bullet per call: it raises the animator's flag, turns the skin to the target, then
 * creates a bullet at the muzzle point, colours it and launches it; ShootStop lowers the flag
 * again.
 */
#include "minigames/red_light_green_light/toy_turret.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "minigames/red_light_green_light/bullet_base.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void ToyTurret::Shoot(engine::Transform* target, engine::Color bulletColor) {
    if (!target) return;
    if (anim) anim->SetBool("Shoot", true);
    if (skin) skin->LookAt(BulletBase::AimPoint(*target));
    engine::GameObject* shot = engine::Instantiate(bullet, shootingTarget.get());
    if (!shot) return;
    auto* bulletBase = shot->GetComponent<BulletBase>();
    if (!bulletBase) {
        engine::Log::Error("The bullet of " + name() + " has no BulletBase!");
        engine::Destroy(shot);
        return;
    }
    bulletBase->Init(bulletColor);
    // Detached from the muzzle point before the launch, so that later moves of the turret don't
    // carry the bullet along.
    shot->transform()->SetParent(nullptr, true);
    bulletBase->Shoot(shootSpeed, target);
    if (muzzleFlash) muzzleFlash->Play();
}

void ToyTurret::ShootStop() {
    if (anim) anim->SetBool("Shoot", false);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
