#pragma once
// Completes the ad-mediation SDK's start-up configuration from the settings asset (the editor
// values, read from the resource "LumoFrameworkSettings"): the interstitial unit id as the
// configuration's ad unit, and in each mediated network's settings every value that names one of
// the mediation-network id fields replaced by that field's value for the running platform. A
// value naming such a field that holds nothing drops its key; every other value stays.

#include "sdk/mediation.h"

namespace Lumoworks::Framework::Ads {

class LumoFrameworkAdUnitSetter {
  public:
    static constexpr const char* TAG = "LumoFrameworkAdUnitSetter";

    // Without the settings asset the configuration stays as it is (logged).
    static void OnSdkConfiguration(sdk::MediationConfiguration& configuration);
};

}  // namespace Lumoworks::Framework::Ads
