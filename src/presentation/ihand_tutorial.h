#pragma once
// The marker of the panels that are hand or text tutorials.

#include "presentation/ipanel.h"

namespace Lumoworks::TutorialSystem {

class IHandTutorial : public virtual PanelSystem::IPanel {};

}  // namespace Lumoworks::TutorialSystem
