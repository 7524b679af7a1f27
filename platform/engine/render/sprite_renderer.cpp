#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
constexpr float kPixelsPerUnit = 100.0f;
}  // namespace

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds();
    Vector2 size = sprite_->size / kPixelsPerUnit;
    // The centre relative to the pivot, mirrored with the sprite.
    Vector2 center = Vector2::Scale(Vector2(0.5f, 0.5f) - sprite_->pivot, size);
    if (flipX_) center.x = -center.x;
    if (flipY_) center.y = -center.y;
    return Bounds({center.x, center.y, 0}, {size.x, size.y, 0});
}

}  // namespace engine
