#pragma once
// Binds the analytics side: the conversion-value and reach-level handlers and the analytics
// service, each one instance made new, and the factory of the progression-analytics object.

#include "di/installer.h"

namespace Lumoworks::Framework::Analytics {

class AnalyticsInstaller : public di::Installer {
  public:
    // Installs this installer into the container (a marked service installer).
    static void Install(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Analytics
