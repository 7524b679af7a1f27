#pragma once
// Sizes its own rectangle to the preferred size of the layout elements on its object (a text, a
// layout group), per axis.

#include "engine/core/component.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetLayoutDirty();
    void Fit(RectTransform::Axis axis, FitMode fit);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
