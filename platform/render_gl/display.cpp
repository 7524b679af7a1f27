/*
 * Joins the window, its render target, the frame renderer, the debug panel and input into one
 * display. Drawing is driven by the world's Render phase and goes to the target; Present then
 * copies the target to the window, swaps and paces. Events pass through the panel before input
 * sees them.
 */
#include "render_gl/display.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "render_gl/screenshot.h"

namespace render_gl {

std::unique_ptr<Display> Display::Open(const WindowOptions& options) {
    WindowOptions shown = options;
    shown.hidden = false;
    return Make(Window::Open(shown));
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    return Make(Window::Open(options));
}

std::unique_ptr<Display> Display::Make(std::unique_ptr<Window> window) {
    if (!window) return nullptr;
    // When the target is incomplete, returning destroys this display, which also removes its
    // Render handler.
    std::unique_ptr<Display> display(new Display(std::move(window)));
    // The target logs why it is incomplete.
    if (!display->target_->complete()) return nullptr;
    return display;
}

Display::Display(std::unique_ptr<Window> window) : window_(std::move(window)) {
    const engine::Vector2Int pixels = window_->drawableSize();
    target_ = std::make_unique<OffscreenTarget>(pixels.x, pixels.y);
    renderer_ = std::make_unique<FrameRenderer>();
    panel_ = std::make_unique<DebugPanel>(*window_);
    FollowWindowSize();
    // Registered last, when the members Render uses exist. The handler holds this, so the
    // destructor must remove it.
    renderHandler_ = engine::World::AddPhaseHandler(engine::Phase::Render, [this] { Render(); });
}

Display::~Display() {
    engine::World::RemovePhaseHandler(renderHandler_);
}

void Display::FollowWindowSize() {
    const engine::Vector2Int pixels = window_->drawableSize();
    target_->Resize(pixels.x, pixels.y);
    engine::Screen::SetResolution(pixels.x, pixels.y, engine::Screen::dpi());
    // Input gets both sizes, since window units and pixels can differ: a 800x600 window may have
    // 1600x1200 pixels on a high-density screen.
    input_.SetScreen(window_->size(), pixels);
}

void Display::PollEvents() {
    SDL_Event event;
    while (window_->PollEvent(event)) {
        // Resizing is handled at once, so later events in the same poll are read against the new
        // size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize();
        if (panel_->TakeEvent(event)) continue;
        input_.Handle(event);
    }
}

void Display::Render() {
    frame_.Bind(*target_);
    renderer_->Draw();
    frame_.Resolve(*target_);
    // The panel draws into the framebuffer left bound, so it comes after the scene and the resolve
    // to lie on top.
    panel_->Update();
}

void Display::Present() {
    // Offscreen there is nothing to show, and skipping the pacer lets frames run without waiting.
    if (offscreen()) return;
    const engine::Vector2Int pixels = window_->drawableSize();
    target_->BlitToWindow(pixels.x, pixels.y);
    window_->Swap();
    pacer_.Wait();
}

bool Display::SaveScreenshot(const std::string& path) const {
    return WritePng(path, ReadFrame());
}

}  // namespace render_gl
