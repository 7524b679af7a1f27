/*
 * Mirrors the framework's rewarded-video availability onto two object lists, one active while the
 * other is inactive, for as long as the component is enabled.
 */
#include "presentation/rewarded_availability_checker.h"

#include "framework/lumo_framework.h"

namespace Lumoworks::UISystem {

void RewardedAvailabilityChecker::OnEnable() {
    // Sets the objects at once instead of leaving them as they are until the event next fires.
    Apply(LumoFramework::HasRewardedVideo());
    availabilityToken = LumoFramework::OnRewardedAvailabilityChanged.Subscribe(
        lifetime(), [this](bool available) { Apply(available); });
}

void RewardedAvailabilityChecker::OnDisable() {
    LumoFramework::OnRewardedAvailabilityChanged.Unsubscribe(availabilityToken);
}

void RewardedAvailabilityChecker::Apply(bool available) {
    for (auto& object : onRewardedObjects)
        if (object) object->SetActive(available);
    for (auto& object : offRewardedObjects)
        if (object) object->SetActive(!available);
}

}  // namespace Lumoworks::UISystem
