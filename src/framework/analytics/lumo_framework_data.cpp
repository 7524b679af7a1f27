/*
 * Stores the new-user state inverted: a missing key reads as 0 and means new, which lasts until
 * Save is called.
 */
#include "framework/analytics/lumo_framework_data.h"

#include "engine/io/prefs.h"

namespace Lumoworks::Framework {

bool LumoFrameworkData::IsNewUser() {
    return engine::PlayerPrefs::GetInt(kIsNewUserKey, 0) == 0;
}

void LumoFrameworkData::Save() {
    engine::PlayerPrefs::SetInt(kIsNewUserKey, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace Lumoworks::Framework
