#pragma once
// The SDL window with its OpenGL 3.3 core context, and its events.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace render_gl {

struct WindowOptions {
    std::string title = engine::Application::productName();
    // Window points; a shown window shrinks, keeping its shape, to fit the display.
    int width = 540;
    int height = 960;
    // A hidden window only holds the context (offscreen drawing).
    bool hidden = false;
};

class Window {
  public:
    // Null, with the reason logged, when there is no display or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    bool hidden() const { return hidden_; }
    // In window points (what mouse events report).
    engine::Vector2Int size() const;
    // In pixels (what is drawn).
    engine::Vector2Int drawableSize() const;

    // The next pending event; false when there is none.
    bool PollEvent(SDL_Event& event) { return SDL_PollEvent(&event) == 1; }
    // Shows what was drawn into the default framebuffer; waits for the display when vsync is on.
    void Swap() { SDL_GL_SwapWindow(window_); }

  private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool hidden_ = false;
};

}  // namespace render_gl
