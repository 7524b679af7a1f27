/*
 * Builds the light-cycle settings from a JSON asset. Load fetches the document, checks its shape
 * and hands it to the ReadFields overloads, which copy values by key into a fresh object. Keys in
 * the asset must match the strings here exactly, since they are the only link between file and
 * fields.
 */
#include "minigames/red_light_green_light/radar_activation_time_setting.h"

#include "engine/core/log.h"
#include "engine/io/asset_reader.h"
#include "engine/io/resources.h"
#include "tween/ease_names.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

std::shared_ptr<RadarActivationTimeSetting> RadarActivationTimeSetting::Load(
    const std::string& assetName) {
    auto doc = engine::Resources::LoadJson(assetName);
    // A document whose top level is an array or a plain value is refused like an absent one, so
    // the "missing" message can also mean a wrong shape.
    if (!doc || !doc->is_object()) {
        engine::Log::Error("Radar activation time setting " + assetName + " is missing");
        return nullptr;
    }
    auto setting = std::make_shared<RadarActivationTimeSetting>();
    ReadFields(engine::AssetReader(*doc, assetName), *setting);
    return setting;
}

void ReadFields(const engine::AssetReader& reader, TimeInterval& interval) {
    reader.Read("startGreenLightDuration", interval.startGreenLightDuration);
    reader.Read("endGreenLightDuration", interval.endGreenLightDuration);
    reader.Read("startRedLightDuration", interval.startRedLightDuration);
    reader.Read("endRedLightDuration", interval.endRedLightDuration);
    reader.Read("radarObjectMovementTime", interval.radarObjectMovementTime);
    reader.Read("angleToAdd", interval.angleToAdd);
    // The ease is matched by name against tween::kEaseNames, so an ease the asset uses must be
    // listed there.
    reader.ReadEnum("movementEase", interval.movementEase, tween::kEaseNames);
}

void ReadFields(const engine::AssetReader& reader, RadarActivationTimeSetting& setting) {
    reader.Read("reductionValueForGreenLight", setting.reductionValueForGreenLight);
    reader.Read("reductionValueForRedLight", setting.reductionValueForRedLight);
    reader.Read("timeInterval", setting.timeInterval);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
