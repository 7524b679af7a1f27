#pragma once
// An installer on a scene object; a scene context runs those in its list, in order.

#include "di/installer.h"
#include "engine/core/component.h"

namespace di {

class MonoInstaller : public engine::Component, public Installer {};

}  // namespace di
