#pragma once
// Alpha, value and saturation changes on UI graphics. A null graphic is left alone.

#include "engine/ui/ui_graphic.h"

namespace Lumoworks::GraphicExtensions {

void SetAlpha(engine::Graphic* graphic, float a);
// The colour's HSV value or saturation replaced (each in [0, 1]); hue and alpha kept.
void SetColorV(engine::Graphic* graphic, float v);
void SetColorS(engine::Graphic* graphic, float s);

}  // namespace Lumoworks::GraphicExtensions
