#pragma once
// Masks: the graphic on the mask's object clips what its children draw to the graphic's shape (its
// sprite's shape, fill and rectangle, whatever its colour), or with cutOut to everything outside
// that shape. Masks inside masks clip to what both allow. A mask clips only while it and a graphic
// on its object are enabled; it does not change hit tests.

#include "engine/core/component.h"

namespace engine {

class Mask : public Component {
  public:
    // Whether the mask's own graphic is drawn too, or only clips.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    // Children are drawn outside the shape instead of inside it: a hole cut into them.
    bool cutOut() const { return cutOut_; }
    void SetCutOut(bool cutOut) { cutOut_ = cutOut; }

  private:
    bool showMaskGraphic_ = true;
    bool cutOut_ = false;
};

}  // namespace engine
