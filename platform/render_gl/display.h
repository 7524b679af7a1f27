#pragma once
// The on-screen backend as the game uses it: a window (or, offscreen, a hidden one that only
// holds the context) whose every frame is drawn in the frame's render phase into an offscreen
// target, then shown; SDL's events become the game's input; the window's size is the screen's.

#include <memory>
#include <string>

#include "render_gl/debug_panel.h"
#include "render_gl/frame_pacer.h"
#include "render_gl/frame_renderer.h"
#include "render_gl/input_mapping.h"
#include "render_gl/offscreen_target.h"
#include "render_gl/quality_frame.h"
#include "render_gl/window.h"

namespace render_gl {

class Display {
  public:
    // A shown window; null, logged, when there is no display to show it on.
    static std::unique_ptr<Display> Open(const WindowOptions& options = {});
    // Frames of the size drawn offscreen only (tests, benchmarks); null when there is no display.
    static std::unique_ptr<Display> OpenOffscreen(int width, int height);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool offscreen() const { return window_->hidden(); }
    DebugPanel& debugPanel() { return *panel_; }
    const FrameRenderer& renderer() const { return *renderer_; }
    const QualityFrame& qualityFrame() const { return frame_; }

    // Before each frame: the pending events go to the game (and to the debug panel when open).
    void PollEvents();
    // Draws the frame as the render phase does.
    void Render();
    // After each frame: on screen, shows the frame and waits until the next one is due.
    void Present();

    // The last frame drawn.
    Pixels ReadFrame() const { return target_->Read(); }
    bool SaveScreenshot(const std::string& path) const;

  private:
    // Null without a window or when the driver refuses the offscreen target.
    static std::unique_ptr<Display> Make(std::unique_ptr<Window> window);
    explicit Display(std::unique_ptr<Window> window);
    // The screen, the target and the input follow the window's size.
    void FollowWindowSize();

    std::unique_ptr<Window> window_;
    // The window's size: what is shown and read back, whatever size the frame is drawn at.
    std::unique_ptr<OffscreenTarget> target_;
    QualityFrame frame_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<DebugPanel> panel_;
    InputMapper input_;
    FramePacer pacer_;
    int renderHandler_ = 0;
};

}  // namespace render_gl
