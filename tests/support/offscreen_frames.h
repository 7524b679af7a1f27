#pragma once
// What a player would see, for tests of the game's own looks: frames of the running world drawn
// offscreen in a hidden window and read back (support/screen_pixels.h reads them). Needs a display
// (run under xvfb-run); the test links the on-screen backend.

#include <memory>

#include "engine/core/world.h"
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
    // Draws the frame as it is now again, without stepping the world.
    render_gl::Pixels Redraw() {
        display_->Render();
        return display_->ReadFrame();
    }
    const render_gl::Display& display() const { return *display_; }

  private:
    std::unique_ptr<render_gl::Display> display_;
};

}  // namespace testsupport
