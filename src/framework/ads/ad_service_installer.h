#pragma once
// Binds the ad service. There is one mediation here, so this runs the mediation installer.

#include "di/installer.h"

namespace Lumoworks::Framework::Ads {

class AdServiceInstaller : public di::Installer {
  public:
    // Installs this installer into the container (a marked service installer).
    static void Install(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Ads
