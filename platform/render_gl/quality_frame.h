#pragma once
// The frame as the quality level has it drawn: at the level's share of the output's size and
// with its multisampling, then resolved and stretched onto the output. At the full size without
// multisampling it is drawn straight onto the output.

#include <memory>

#include "engine/core/math.h"
#include "render_gl/offscreen_target.h"

namespace render_gl {

class QualityFrame {
  public:
    // Binds where this frame is drawn, made for the level's expensive effects.
    void Bind(const OffscreenTarget& output);
    // Puts what was drawn onto the output and leaves the output bound.
    void Resolve(const OffscreenTarget& output) const;

    // The pixels the last frame was drawn at, and its samples.
    engine::Vector2Int drawnSize() const { return drawnSize_; }
    int drawnSamples() const { return direct_ ? 0 : drawn_->samples(); }

  private:
    // Null when the frame is drawn onto the output.
    std::unique_ptr<OffscreenTarget> drawn_;
    // The multisampled frame resolved at its own size, before it is stretched.
    std::unique_ptr<OffscreenTarget> resolved_;
    engine::Vector2Int drawnSize_;
    // Drawn onto the output: at its size without multisampling, or a target was refused.
    bool direct_ = true;
};

}  // namespace render_gl
