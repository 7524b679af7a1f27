#pragma once
// Text drawn in the world at its object's place, facing the camera (a number over a character's
// head). The model only holds what to draw; the on-screen backend draws it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TextMesh : public Component {
  public:
    // The text shown; empty shows nothing.
    std::string text;
    // The colour of the glyphs.
    Color color = Color::white();
    // World units per unit of font size.
    float characterSize = 1;
    // The glyph size in points; 0 is the font's default size.
    int fontSize = 0;
};

}  // namespace engine
