#pragma once
// Binds the consent service as one instance made new, over the popup signal bus and handler.

#include "di/installer.h"

namespace Lumoworks::Framework::Consent {

class GDPRInstaller : public di::Installer {
  public:
    // Installs this installer into the container (a marked service installer).
    static void Install(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Consent
