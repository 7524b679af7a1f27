/*
 * Decides for each frame whether it is drawn straight onto the output or into a target of its own,
 * and brings it to the output afterwards. Bind makes that choice and stores it; Resolve only
 * follows it, so it must come after Bind and with the same output.
 */
#include "render_gl/quality_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quality_settings.h"

namespace render_gl {

namespace {

// Remade only when its size or samples change; a target the driver refused is kept as refused.
void Keep(std::unique_ptr<OffscreenTarget>& target, int width, int height, int samples) {
    // Limited before comparing, because a target holds the limited count: 8 asked where 4 is the
    // maximum would otherwise never match, and the target would be remade every frame.
    samples = OffscreenTarget::SupportedSamples(samples);
    if (target && target->width() == width && target->height() == height &&
        target->samples() == samples)
        return;
    target = std::make_unique<OffscreenTarget>(width, height, samples);
}

// Rounds to the nearest pixel, so 1079 at 0.5 gives 540, and never goes below 1.
int Scaled(int pixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

}  // namespace

void QualityFrame::Bind(const OffscreenTarget& output) {
    const engine::QualityLevel& level = engine::QualitySettings::expensiveEffects();
    const int width = Scaled(output.width(), level.resolutionScale);
    const int height = Scaled(output.height(), level.resolutionScale);
    const bool scaled = width != output.width() || height != output.height();
    if (!scaled && OffscreenTarget::SupportedSamples(level.msaaSamples) == 0) {
        drawn_.reset();
        resolved_.reset();
    } else {
        Keep(drawn_, width, height, level.msaaSamples);
        // A multisampled frame resolves only at its own size.
        if (drawn_->samples() > 0 && scaled)
            Keep(resolved_, width, height, 0);
        else
            resolved_.reset();
    }
    // One refused target is enough to fall back to the output at its full size.
    direct_ = !drawn_ || !drawn_->complete() || (resolved_ && !resolved_->complete());
    if (direct_) {
        drawnSize_ = {output.width(), output.height()};
        output.Bind();
    } else {
        drawnSize_ = {width, height};
        drawn_->Bind();
    }
}

void QualityFrame::Resolve(const OffscreenTarget& output) const {
    if (!direct_) {
        if (resolved_) {
            drawn_->BlitTo(*resolved_);
            resolved_->BlitTo(output);
        } else {
            drawn_->BlitTo(output);
        }
    }
    output.Bind();
}

}  // namespace render_gl
