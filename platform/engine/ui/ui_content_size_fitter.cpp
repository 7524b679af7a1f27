#include "engine/ui/ui_content_size_fitter.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    horizontalFit_ = fit;
    SetLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    verticalFit_ = fit;
    SetLayoutDirty();
}

void ContentSizeFitter::OnEnable() {
    SetLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
    SetLayoutDirty();
}

void ContentSizeFitter::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(ComponentCast<RectTransform>(transform()));
}

void ContentSizeFitter::Fit(RectTransform::Axis axis, FitMode fit) {
    auto* rect = ComponentCast<RectTransform>(transform());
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
