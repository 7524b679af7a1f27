#include "engine/ui/ui_content_size_fitter.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform::Axis axis, FitMode fit) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || fit == FitMode::Unconstrained) return;
    rect->SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rect, axis));
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(RectTransform::Axis::Horizontal, horizontalFit_);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(RectTransform::Axis::Vertical, verticalFit_);
}

}  // namespace engine
