#pragma once
// The base of components that hear when the object pool hands their object out and takes it
// back: their own hook and an event each time.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "pool/poolable.h"

namespace Lumoworks::UISystem {

class BasePool : public engine::Component, public pool::IPoolable {
  public:
    engine::Event<> OnSpawnEvent;
    engine::Event<> OnDespawnEvent;

    // OnSpawned, then OnSpawnEvent.
    void OnSpawn() override;
    // OnDespawnEvent, then OnDespawned.
    void OnDespawn() override;

  protected:
    virtual void OnDespawned() = 0;
    virtual void OnSpawned() = 0;
};

}  // namespace Lumoworks::UISystem
