#pragma once
// Position markers of the default tutorial text.

#include "engine/core/component.h"

namespace Lumoworks::TutorialSystem {

// Marks the rectangle under the tutorial system where a level's default tutorial text goes.
class TextTutorialPosition : public engine::Component {};

}  // namespace Lumoworks::TutorialSystem

namespace Lumoworks::MiniGames {

// The mini-game kit's marker of the same name; nothing looks it up.
class TextTutorialPosition : public engine::Component {};

}  // namespace Lumoworks::MiniGames
