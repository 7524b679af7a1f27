#pragma once
// The doll's light cycle: green and red durations with their floors and the amount each cycle
// takes off them, and the turn of the doll. Every value comes from the asset.

#include <memory>
#include <string>

#include "tween/ease.h"

namespace engine {
class AssetReader;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

struct TimeInterval {
    float startGreenLightDuration = 0;
    float endGreenLightDuration = 0;
    float startRedLightDuration = 0;
    float endRedLightDuration = 0;
    float radarObjectMovementTime = 0;
    float angleToAdd = 0;
    tween::Ease movementEase = tween::Ease::Linear;
};

struct RadarActivationTimeSetting {
    float reductionValueForGreenLight = 0;
    float reductionValueForRedLight = 0;
    TimeInterval timeInterval;

    // The asset of that name; nothing (logged) when it is missing.
    static std::shared_ptr<RadarActivationTimeSetting> Load(const std::string& assetName);
};

void ReadFields(const engine::AssetReader& reader, TimeInterval& interval);
void ReadFields(const engine::AssetReader& reader, RadarActivationTimeSetting& setting);

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
