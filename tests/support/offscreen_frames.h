#pragma once
// What a player would see, for tests of the game's own looks: frames of the running world drawn
// offscreen in a hidden window and read back, pixels addressed like screen points ((0, 0) at the
// bottom-left). Needs a display (run under xvfb-run); the test links the on-screen backend.

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "render_gl/display.h"

namespace testsupport {

class OffscreenFrames {
  public:
    // The screen takes the frames' size. Open the frames after the world is reset.
    OffscreenFrames(int width, int height)
        : display_(render_gl::Display::OpenOffscreen(width, height)) {}

    bool available() const { return display_ != nullptr; }

    // Runs a frame (its render phase draws) and reads it back.
    render_gl::Pixels Step() {
        engine::World::Step();
        return display_->ReadFrame();
    }

    static engine::Color32 At(const render_gl::Pixels& pixels, int x, int y) {
        const size_t i = (static_cast<size_t>(pixels.height - 1 - y) * pixels.width + x) * 4;
        return {pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2], pixels.rgba[i + 3]};
    }
    // The pixels inside the box (screen points) for which the test holds.
    static int Count(const render_gl::Pixels& pixels, engine::Rect box,
                     const std::function<bool(engine::Color32)>& test) {
        int count = 0;
        for (int y = std::max(0, static_cast<int>(box.yMin()));
             y < std::min(pixels.height, static_cast<int>(box.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(box.xMin()));
                 x < std::min(pixels.width, static_cast<int>(box.xMax())); ++x)
                if (test(At(pixels, x, y))) ++count;
        return count;
    }
    // Where a rectangle of an overlay canvas lies on the screen.
    static engine::Rect ScreenBox(const engine::RectTransform& rect) {
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }

  private:
    std::unique_ptr<render_gl::Display> display_;
};

}  // namespace testsupport
