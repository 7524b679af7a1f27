#include "engine/ui/ui_canvas_scaler.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Log::Warning(fmt::format("CanvasScaler on {}: scale factor {} is not positive; kept {}",
                                 name(), factor, scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0) || !(resolution.y > 0)) {
        Log::Warning(fmt::format(
            "CanvasScaler on {}: reference resolution {}x{} is not positive; "
            "kept {}x{}",
            name(), resolution.x, resolution.y, referenceResolution_.x, referenceResolution_.y));
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::isnan(match) ? 0.0f : Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    if (width <= 0 || height <= 0) return 1.0f;
    float logWidth = std::log2(width / referenceResolution_.x);
    float logHeight = std::log2(height / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

}  // namespace engine
