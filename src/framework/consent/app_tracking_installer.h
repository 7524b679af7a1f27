#pragma once
// Binds the app-tracking service as one instance made new.

#include "di/installer.h"

namespace Lumoworks::Framework::Consent {

class AppTrackingInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Consent
