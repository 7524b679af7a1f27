#pragma once
// What every mini-game's HUD stands on: its canvas over the level, scaled from 1080 x 1920, and
// the level timer at its top.

#include <string>

#include "engine/core/math.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames {
class CountDownForGame;
}

namespace content::hud {

// A white label.
engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text,
                    float fontSize, engine::Vector2 size, engine::Vector2 offset);

// The mini-game canvas under the handler's object, shown and hidden by its canvas handler.
engine::Transform* MiniGameCanvas(engine::Transform* handler);

// The level timer at the top of the canvas.
Lumoworks::MiniGames::CountDownForGame* LevelTimer(engine::Transform* canvas);

}  // namespace content::hud
