#pragma once
// Binds the app-tracking service as one instance made new.

#include "di/installer.h"

namespace Lumoworks::Framework::Consent {

class AppTrackingInstaller : public di::Installer {
  public:
    // Installs this installer into the container (a marked service installer).
    static void Install(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Consent
