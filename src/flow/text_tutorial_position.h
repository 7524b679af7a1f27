#pragma once
// An empty position marker.

#include "engine/component.h"

namespace Lumoworks::MiniGames {

class TextTutorialPosition : public engine::Component {};

}  // namespace Lumoworks::MiniGames
