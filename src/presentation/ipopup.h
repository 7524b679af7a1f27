#pragma once
// Marks the panels that are popups in the panel registry.

#include "presentation/ipanel.h"

namespace Lumoworks::PopupSystem {

class IPopup : public virtual PanelSystem::IPanel {};

}  // namespace Lumoworks::PopupSystem
