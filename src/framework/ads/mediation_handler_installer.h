#pragma once
// Binds the ad service over the mediation SDK and its three units: the header-bidding banner and
// interstitial when bidding ids are set, else the plain mediation units; the units' ids are the
// settings asset's own (editor values, not remote ones).

#include "di/installer.h"

namespace Lumoworks::Framework::Ads {

class MediationHandlerInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Ads
