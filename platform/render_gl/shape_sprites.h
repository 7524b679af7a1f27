#pragma once
// Sprites have no art here: each is drawn as a simple shape chosen from its name, so that icons
// read as round and panels as rounded boxes.

#include "engine/io/resources.h"

namespace render_gl {

struct SpriteShape {
    enum class Kind { Rectangle, RoundedRectangle, Circle };
    Kind kind = Kind::Rectangle;
    // The corner radius as a fraction of half the shorter side (1 for a circle).
    float cornerFraction = 0.0f;
};

// No sprite: a plain rectangle. Names of round things (coin, icon, emoji, dot, ball, ring,
// circle, loading): a circle (a pill in a rectangle that is not square). Any other: a rounded box.
SpriteShape ShapeFor(const engine::Sprite* sprite);

}  // namespace render_gl
