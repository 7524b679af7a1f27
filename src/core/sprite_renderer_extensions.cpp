/*
 * Each function reads the renderer's current colour, lets ColorExtensions change one component and
 * sets the result, so successive calls build on each other.
 */
#include "core/sprite_renderer_extensions.h"

#include "core/color_extensions.h"

namespace Lumoworks::SpriteRendererExtensions {

void SetAlpha(engine::SpriteRenderer* renderer, float a) {
    if (renderer) renderer->SetColor(ColorExtensions::ChangeAlpha(renderer->color(), a));
}

void SetColorV(engine::SpriteRenderer* renderer, float v) {
    if (renderer) renderer->SetColor(ColorExtensions::V(renderer->color(), v));
}

void SetColorS(engine::SpriteRenderer* renderer, float s) {
    if (renderer) renderer->SetColor(ColorExtensions::S(renderer->color(), s));
}

}  // namespace Lumoworks::SpriteRendererExtensions
