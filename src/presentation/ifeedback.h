#pragma once
// The marker of the panels that are feedbacks.

#include "presentation/ipanel.h"

namespace Lumoworks::FeedbackSystem {

class IFeedback : public virtual PanelSystem::IPanel {};

}  // namespace Lumoworks::FeedbackSystem
