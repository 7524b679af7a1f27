/*
 * Homes a bullet in on one chosen runner and kills it on contact. Shoot sets the target and speed,
 * and Update closes in each frame. A hit comes either from arriving near the aim point or from the
 * trigger, and both end in Hit.
 */
#include "minigames/red_light_green_light/bullet.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "minigames/red_light_green_light/character_base.h"
#include "physics/collider.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

namespace {

// Looks on the root object, so a collider on any body part leads to the same runner.
CharacterBase* RunnerOn(const engine::Transform& part) {
    return part.root()->gameObject()->GetComponent<CharacterBase>();
}

}  // namespace

engine::Vector3 BulletBase::AimPoint(const engine::Transform& body) {
    return body.position() + engine::Vector3::up() * kAimHeight;
}

void BulletBase::Shoot(float shootSpeed, engine::Transform* targetObject) {
    target = targetObject;
    lerpSpeed = shootSpeed;
}

void Bullet::Init(engine::Color color) {
    if (auto material = skin ? skin->material() : nullptr) material->SetColor(color);
    for (const auto& particles : colorChangeParticleList)
        if (particles) particles->main().startColor = color;
}

void Bullet::OnEnable() {
    // Limits the life of a bullet that never reaches its target.
    engine::Destroy(gameObject(), kLifetime);
}

void Bullet::Update() {
    if (!target) return;
    const engine::Vector3 aim = AimPoint(*target);
    // A share of the remaining distance, so the bullet slows as it nears: speed 5 and a 0.1 second
    // frame cover half. The clamp keeps a long frame from overshooting.
    float share = std::clamp(lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), aim, share));
    if ((transform()->position() - aim).sqrMagnitude() > kArrival * kArrival) return;
    if (CharacterBase* aimed = RunnerOn(*target)) Hit(*aimed);
}

void Bullet::OnTriggerEnter(engine::Collider* other) {
    if (!other || !target) return;
    CharacterBase* hit = RunnerOn(*other->transform());
    CharacterBase* aimed = RunnerOn(*target);
    // Other runners in the path are passed through; only the aimed one is hit.
    if (!hit || !aimed || hit != aimed) return;
    Hit(*hit);
}

void Bullet::Hit(CharacterBase& runner) {
    if (collisionParticle) {
        collisionParticle->Play();
        // Detached in place so the effect outlives the bullet, then destroyed after its own run:
        // duration 1 and lifetime 0.5 give 1.5 seconds.
        collisionParticle->transform()->SetParent(nullptr, true);
        const auto& main = collisionParticle->main();
        engine::Destroy(collisionParticle->gameObject(), main.duration + main.startLifetime);
    }
    runner.Kill(transform()->position(), true);
    engine::Destroy(gameObject());
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
