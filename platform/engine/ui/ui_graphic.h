#pragma once
// Graphics: what a canvas draws and hit-tests. Each has a colour and a tint (set by selectables
// and toggles) that multiply, and is drawn with the alpha of the canvas groups above it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether pointer hit tests see it.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // The nearest canvas among the object and its parents; null when there is none.
    Canvas* canvas() const;
    // Null when the object has a plain transform.
    RectTransform* rectTransform() const;
    // Colour times tint, the alpha also times the canvas groups' alpha.
    Color drawColor() const;
    float drawAlpha() const { return drawColor().a; }

  protected:
    Graphic() = default;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
