#pragma once
// Binds the rating service as one instance made new.

#include "di/installer.h"

namespace Lumoworks::Framework {

class RatingInstaller : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
