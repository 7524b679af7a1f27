#pragma once
// Binds the analytics side: the conversion-value and reach-level handlers and the analytics
// service, each one instance made new, and the factory of the progression-analytics object.

#include "di/installer.h"

namespace Lumoworks::Framework::Analytics {

class AnalyticsInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework::Analytics
