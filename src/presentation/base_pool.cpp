/*
 * Mirrors the order: the component's hook runs before subscribers on spawn, after them on despawn.
 */
#include "presentation/base_pool.h"

namespace Lumoworks::UISystem {

void BasePool::OnSpawn() {
    OnSpawned();
    OnSpawnEvent.Invoke();
}

void BasePool::OnDespawn() {
    OnDespawnEvent.Invoke();
    OnDespawned();
}

}  // namespace Lumoworks::UISystem
