/*
 * Keeps the haptic and new-user choices in the save store and passes the haptic one on to the
 * haptics code, at start-up and whenever it is set.
 */
#include "core/data_service.h"

#include "core/save_service.h"
#include "haptics/haptics.h"

namespace Lumoworks::DataSystem {

using SaveSystem::SaveService;

bool DataService::IsHapticEnabled() const {
    return SaveService::Get<bool>(SaveKeyPrefix() + ".IsHapticEnabled", true);
}

void DataService::SetIsHapticEnabled(bool value) {
    SaveService::Set<bool>(SaveKeyPrefix() + ".IsHapticEnabled", value);
    haptics::Haptics::SetActive(value);
    // Listeners are called after the choice is stored and applied, even when the value is the same
    // as before.
    OnHapticStatusChanged.Invoke(value);
    if (!value) haptics::Haptics::StopAll();
}

bool DataService::IsNewUser() const {
    return SaveService::Get<bool>(SaveKeyPrefix() + ".IsNewUser", true);
}

void DataService::SetIsNewUser(bool value) {
    SaveService::Set<bool>(SaveKeyPrefix() + ".IsNewUser", value);
}

void DataService::Initialize() {
    BaseService::Initialize();
    // Applies the stored choice without raising OnHapticStatusChanged.
    haptics::Haptics::SetActive(IsHapticEnabled());
}

void DataService::DeInitialize() {
    BaseService::DeInitialize();
}

}  // namespace Lumoworks::DataSystem
