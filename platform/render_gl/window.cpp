/*
 * Opens an SDL window with a current OpenGL context, or logs why it cannot and returns null. The
 * steps depend on their order: hints before SDL starts, context attributes before the window is
 * created, and the version check once the context is current. From the moment the Window object
 * exists, its destructor does the cleanup for the failing paths as well as for normal use.
 */
#include "render_gl/window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace render_gl {

namespace {

// Shrinks the size, keeping its shape, to fit nine tenths of the display's usable area.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The cap of 1 means the size never grows. A size of 540 by 960 on a usable 1366 by 768 scales
    // by 0.9 * 768 / 960 = 0.72, to 389 by 691. Both sides must be above zero on entry.
    float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                            0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // The application's own SIGINT and SIGTERM handlers stay in place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL_VIDEODRIVER, when set, wins over these.
    const bool hasDisplay =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!options.hidden && !hasDisplay) {
        engine::Log::Info("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    // A shown window needs a real display; a hidden one can do without (drawing through EGL).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, options.hidden && !hasDisplay ? "offscreen" : "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::InfoF("No display: {}", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL_VIDEODRIVER can force a driver that shows nothing, which a visible window cannot use.
    if (!options.hidden && (driver == "offscreen" || driver == "dummy")) {
        engine::Log::InfoF("No display: SDL's video driver is {}", driver);
        SDL_Quit();
        return nullptr;
    }
    // SDL is running by now, so early returns below rely on this object to shut it down; the ones
    // above call SDL_Quit themselves.
    std::unique_ptr<Window> window(new Window());
    window->hidden_ = options.hidden;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into an offscreen target and copied over: the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // At least 1, since FitToDisplay divides by both. A hidden window keeps the size asked for.
    int width = std::max(1, options.width), height = std::max(1, options.height);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        FitToDisplay(width, height);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->window_) {
        engine::Log::InfoF("No window: {}", SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        engine::Log::InfoF("No OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // The version is encoded as ten times major plus minor, so 33 is 3.3. It is read from the
    // current context.
    if (epoxy_gl_version() < 33) {
        engine::Log::InfoF("No OpenGL 3.3: the context has {}.{}", epoxy_gl_version() / 10,
                           epoxy_gl_version() % 10);
        return nullptr;
    }
    if (!options.hidden) {
        // Vsync is optional: a refusal is logged and the window is still returned.
        if (SDL_GL_SetSwapInterval(1) != 0) engine::Log::InfoF("No vsync: {}", SDL_GetError());
    }
    return window;
}

Window::~Window() {
    // The context goes before its window, and either may be null after a failed Open. SDL_Quit
    // ends all of SDL's subsystems, so other users of SDL must be done by then.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

engine::Vector2Int Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// Differs from size() on high-density displays, so mouse positions need scaling before they are
// compared with pixels.
engine::Vector2Int Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

}  // namespace render_gl
