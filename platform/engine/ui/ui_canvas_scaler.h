#pragma once
// Sets the scale factor of the root canvas on its object: a constant one, or one that scales the
// canvas with the screen against a reference resolution.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    // The factor in constant pixel size mode; must be positive.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Both sides must be positive.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height, between them a blend in log space; clamped to [0, 1].
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);

    // The canvas scale factor for the current screen.
    float ComputeScaleFactor() const;

  private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace engine
