#pragma once
// Images: a sprite drawn in the rectangle, whole, nine-sliced, tiled, or filled up to an amount.

#include "engine/io/resources.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom, 1 left, 2 top,
    // 3 right.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // No sprite draws a plain rectangle of the colour.
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    // Keeps the fill origin when the new method has it, else resets it to 0.
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    // Out of range for the fill method: logged, and 0.
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The rectangle takes the sprite's size (its anchors meet at the lower-left anchor).
    void SetNativeSize();
    // Where the sprite is drawn in local space: the rectangle, or with preserveAspect (simple and
    // filled images) the largest box of the sprite's aspect inside it, placed by the pivot.
    Rect drawRect() const;

  private:
    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
