#pragma once
// Binds the notification service as one instance made new.

#include "di/installer.h"

namespace Lumoworks::Framework {

class NotificationInstaller : public di::Installer {
  public:
    // Installs this installer into the container (a marked service installer).
    static void Install(di::Container& container);
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
