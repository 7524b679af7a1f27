#pragma once
// The turret controller: while red light holds it fires a volley every fireRate seconds at the
// runners that move, the furthest along the track first, one per turret; when the level time
// runs out it fires at every runner left.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class CharacterBase;
class RedLightGreenLightMiniGameHandler;
class WeaponBase;

class WeaponManager : public engine::Component {
  public:
    engine::Ref<engine::Transform> weaponTarget;  // its direct children carry the turrets
    std::vector<engine::Ref<WeaponBase>> allWeapons;
    std::vector<engine::Color> bulletColors;
    float fireRate = 0.25f;  // seconds
    float fireTimer = 0;
    bool shootActive = false;
    // Every moving runner gets a bullet from a random turret instead.
    bool someTimeDead = false;
    std::vector<engine::Ref<CharacterBase>> killCharacter;  // the last volley's targets
    engine::Ref<RedLightGreenLightMiniGameHandler> redLightGreenLightMiniGameHandler;

    void Init(RedLightGreenLightMiniGameHandler* handler);
    void Shoot();
    void ShootStop();
    // One bullet at every runner left.
    void AllCharacterDead();
    // Arms, or disarms and stops, the turrets.
    void ShootActive(bool active);

    void Update() override;

  private:
    void ShootAt(WeaponBase* weapon, CharacterBase* runner);
    WeaponBase* RandomWeapon() const;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
