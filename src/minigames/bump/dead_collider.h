#pragma once
// The fall-out trigger below the platform: a rider that falls into it leaves the round and dies.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Lumoworks::MiniGames::Bump {

class BumpMiniGameHandler;

class DeadCollider : public engine::Component {
  public:
    engine::Ref<BumpMiniGameHandler> bumpMiniGameHandler;

    void Init(BumpMiniGameHandler* handler);

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Lumoworks::MiniGames::Bump
