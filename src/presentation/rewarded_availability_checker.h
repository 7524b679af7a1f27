#pragma once
// Objects that follow whether a rewarded video is ready: some shown only while one is, others
// only while none is.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Lumoworks::UISystem {

class RewardedAvailabilityChecker : public engine::Component {
  public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> onRewardedObjects;
    std::vector<engine::Ref<engine::GameObject>> offRewardedObjects;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(bool available);

    engine::EventToken availabilityToken = 0;
};

}  // namespace Lumoworks::UISystem
