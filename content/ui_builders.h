#pragma once
// Small builders for the user interface of the scenes and templates.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"

namespace content::ui {

// A rectangle filling its parent.
engine::RectTransform* Stretched(const char* name, engine::Transform* parent);
// A rectangle of that size, centred at the offset from the parent's centre.
engine::RectTransform* Centred(const char* name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 offset = {0, 0});
engine::Image* CentredImage(const char* name, engine::Transform* parent, engine::Vector2 size,
                            engine::Color color, engine::Vector2 offset = {0, 0});
engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text,
                    float fontSize, engine::Vector2 size, engine::Vector2 offset = {0, 0});
// An engine button with the game button over it (sounds, a pulse, a log line) on the object.
engine::Button* GameButton(engine::GameObject& object);
// A coloured game button with a centred label.
engine::Button* LabelledButton(const char* name, engine::Transform* parent, const std::string& text,
                               engine::Vector2 size, engine::Vector2 offset, engine::Color color);

}  // namespace content::ui
