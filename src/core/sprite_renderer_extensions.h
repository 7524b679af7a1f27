#pragma once
// Alpha, value and saturation changes on sprite renderers. A null renderer is left alone.

#include "engine/render/sprite_renderer.h"

namespace Lumoworks::SpriteRendererExtensions {

void SetAlpha(engine::SpriteRenderer* renderer, float a);
// The colour's HSV value or saturation replaced (each in [0, 1]); hue and alpha kept.
void SetColorV(engine::SpriteRenderer* renderer, float v);
void SetColorS(engine::SpriteRenderer* renderer, float s);

}  // namespace Lumoworks::SpriteRendererExtensions
