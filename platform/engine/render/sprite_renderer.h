#pragma once
// Draws a sprite in the object's x/y plane, tinted by a colour and optionally mirrored. The
// sprite's pivot sits at the object's origin; sprites are drawn at 100 of their pixels per world
// unit.

#include "engine/io/resources.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    // No sprite draws nothing.
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Mirrors the sprite about its pivot, across the y axis (flipX) or the x axis (flipY).
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

  protected:
    // The sprite's rectangle; empty at the origin without a sprite.
    Bounds localBounds() const override;

  private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
