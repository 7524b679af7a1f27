#pragma once
// The settings asset as the header-bidding units read it: loaded from the resource
// "LumoFrameworkSettings" into the holder on first use; the record's defaults (logged) when the
// resource is missing.

#include <memory>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Ads {

const LumoFrameworkSettings& LoadedSettings(std::shared_ptr<LumoFrameworkSettings>& holder);

}  // namespace Lumoworks::Framework::Ads
