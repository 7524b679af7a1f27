#pragma once
// The debug options panel: a window titled "Debug options" over the game, opened and closed by
// the BackQuote key (and F1). Later code adds its sections; each is drawn under its name while
// the panel is open.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace render_gl {

class Window;

struct DebugSection {
    std::string name;
    // Draws the section's widgets with the immediate-mode UI calls.
    std::function<void()> draw;
};

class DebugPanel {
  public:
    // Sections are kept in the order added, for every panel opened since or later.
    static void AddSection(std::string name, std::function<void()> draw);
    static const std::vector<DebugSection>& sections();

    // On the window's OpenGL context, current.
    explicit DebugPanel(Window& window);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    bool open() const { return open_; }

    // While open the panel sees the events; true for a press it takes (over the panel), which
    // the game then does not get.
    bool TakeEvent(const SDL_Event& event);
    // Once a frame after the frame's input: toggles on the keys, and draws when open into the
    // bound framebuffer.
    void Update();

  private:
    bool open_ = false;
};

}  // namespace render_gl
