/*
 * Picks runners and hands each shot to a turret. Init collects the turrets and must run first, as
 * Shoot and AllCharacterDead do nothing without the handler it stores. Update then calls Shoot
 * each frame while shootActive is set, and the timer there spaces the volleys. Both ways of firing
 * end in ShootAt, which chooses the body part and the colour.
 */
#include "minigames/red_light_green_light/weapon_manager.h"

#include <algorithm>

#include "core/ienumerable_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "flow/ragdoll_handler.h"
#include "minigames/red_light_green_light/character_base.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "minigames/red_light_green_light/weapon_base.h"
#include "physics/rigidbody.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

using IEnumerableExtensions::GetRandom;

void WeaponManager::Init(RedLightGreenLightMiniGameHandler* handler) {
    redLightGreenLightMiniGameHandler = handler;
    allWeapons.clear();
    if (weaponTarget)
        for (engine::Transform* child : weaponTarget->children())
            if (auto* weapon = child->gameObject()->GetComponent<WeaponBase>())
                allWeapons.emplace_back(weapon);
    // A full timer lets the first volley go on the first armed frame that finds runners.
    fireTimer = fireRate;
}

void WeaponManager::Update() {
#ifndef NDEBUG
    if (engine::Keyboard::GetKeyDown(engine::KeyCode::A)) {
        AllCharacterDead();
        engine::Log::Info("Dead");
    }
#endif
    if (shootActive) Shoot();
}

void WeaponManager::ShootActive(bool active) {
    shootActive = active;
    if (!active) ShootStop();
}

void WeaponManager::ShootStop() {
    for (const auto& weapon : allWeapons)
        if (weapon) weapon->ShootStop();
}

WeaponBase* WeaponManager::RandomWeapon() const {
    return GetRandom(allWeapons).get();
}

// Aims at a random body of the runner's ragdoll, or at the runner itself if there is none; a null
// weapon or runner is skipped.
void WeaponManager::ShootAt(WeaponBase* weapon, CharacterBase* runner) {
    if (!weapon || !runner) return;
    engine::Transform* aim = runner->transform();
    if (RagdollHandler* ragdoll = runner->GetRagdollHandler())
        if (engine::Rigidbody* body = GetRandom(ragdoll->Rigidbodies()).get())
            aim = body->transform();
    engine::Color color = bulletColors.empty() ? engine::Color::white() : GetRandom(bulletColors);
    weapon->Shoot(aim, color);
}

void WeaponManager::Shoot() {
    if (!redLightGreenLightMiniGameHandler) return;
    const auto& runners = redLightGreenLightMiniGameHandler->CharacterBases();
    if (runners.empty()) return;
    fireTimer += engine::Time::deltaTime();
    // Time past fireRate is dropped: with 0.25 and frames of 0.1 s the timer goes 0.1, 0.2, 0.3,
    // so volleys come 0.3 s apart.
    if (fireTimer < fireRate) return;
    killCharacter.clear();
    for (const auto& runner : runners)
        if (runner && runner->characterState == CharacterState::Moving)
            killCharacter.push_back(runner);
    if (someTimeDead) {
        for (const auto& runner : killCharacter)
            ShootAt(RandomWeapon(), runner.get());
    } else {
        std::stable_sort(
            killCharacter.begin(), killCharacter.end(),
            [](const engine::Ref<CharacterBase>& a, const engine::Ref<CharacterBase>& b) {
                return a->transform()->position().z < b->transform()->position().z;
            });
        // Largest z first: 3, 9, 5 sorts to 3, 5, 9 and turns to 9, 5, 3, so two turrets take 9
        // and 5.
        std::reverse(killCharacter.begin(), killCharacter.end());
        for (size_t i = 0; i < allWeapons.size() && i < killCharacter.size(); ++i)
            ShootAt(allWeapons[i].get(), killCharacter[i].get());
    }
    // Reset even if nobody was moving, so the next look at the runners is again fireRate away.
    fireTimer = 0;
}

void WeaponManager::AllCharacterDead() {
    if (!redLightGreenLightMiniGameHandler) return;
    // Each shot may end a runner and take it off the list.
    auto runners = redLightGreenLightMiniGameHandler->CharacterBases();
    for (const auto& runner : runners)
        ShootAt(RandomWeapon(), runner.get());
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
