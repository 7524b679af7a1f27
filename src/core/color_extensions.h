#pragma once
// Alpha, colour and hue/saturation/value replacements on colours.

#include "engine/core/math.h"

namespace Lumoworks::ColorExtensions {

// The colour with its alpha replaced.
engine::Color ChangeAlpha(engine::Color color, float alpha);
// newColor with the old colour's alpha.
engine::Color ChangeColor(engine::Color color, engine::Color newColor);
// The colour with one HSV component replaced (each in [0, 1]); alpha kept.
engine::Color H(engine::Color color, float h);
engine::Color S(engine::Color color, float s);
engine::Color V(engine::Color color, float v);

}  // namespace Lumoworks::ColorExtensions
