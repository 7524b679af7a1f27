#pragma once
// Marks the rectangle where a level's default tutorial text goes.

#include "engine/component.h"

namespace Lumoworks::TutorialSystem {

class TextTutorialPosition : public engine::Component {};

}  // namespace Lumoworks::TutorialSystem
