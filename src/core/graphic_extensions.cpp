/*
 * Each call reads the graphic's current colour, has ColorExtensions derive a changed one and sets
 * that back, so calls on the same graphic build on one another.
 */
#include "core/graphic_extensions.h"

#include "core/color_extensions.h"

namespace Lumoworks::GraphicExtensions {

void SetAlpha(engine::Graphic* graphic, float a) {
    if (graphic) graphic->SetColor(ColorExtensions::ChangeAlpha(graphic->color(), a));
}

void SetColorV(engine::Graphic* graphic, float v) {
    if (graphic) graphic->SetColor(ColorExtensions::V(graphic->color(), v));
}

void SetColorS(engine::Graphic* graphic, float s) {
    if (graphic) graphic->SetColor(ColorExtensions::S(graphic->color(), s));
}

}  // namespace Lumoworks::GraphicExtensions
