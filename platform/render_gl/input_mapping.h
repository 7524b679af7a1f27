#pragma once
// Turns SDL events into the game's input: the left mouse button into finger -1 and touches into
// fingers 0 and up (screen pixels, (0, 0) at the bottom-left), keys into keyboard keys, closing
// the window into the quit request, and minimising or losing focus into the pause notice.

#include <SDL.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/keyboard.h"
#include "engine/core/math.h"

namespace render_gl {

class InputMapper {
  public:
    // The finger index of the mouse.
    static constexpr int kMouseFinger = -1;

    // Window points map onto the screen's pixels (they differ on high-density displays).
    void SetScreen(engine::Vector2Int windowPoints, engine::Vector2Int screenPixels);
    void Handle(const SDL_Event& event);

    // The key an SDL key stands for; nothing for keys the game does not know.
    static std::optional<engine::KeyCode> KeyFor(SDL_Keycode key);

  private:
    engine::Vector2 FromWindow(int x, int y) const;
    engine::Vector2 FromTouch(float x, float y) const;
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(SDL_Keycode key, bool down, bool repeat);
    void HandleTouch(const SDL_TouchFingerEvent& event);
    void UpdatePause();
    // Lets go of the mouse, the touches and the keys (when the window loses focus).
    void ReleaseAll();

    engine::Vector2 windowPoints_{540, 960};
    engine::Vector2 screenPixels_{540, 960};
    bool mouseDown_ = false;
    engine::Vector2 mousePosition_;
    // SDL's finger ids to touch indices, with each finger's last position.
    struct TouchState {
        int index;
        engine::Vector2 position;
    };
    std::map<SDL_FingerID, TouchState> touches_;
    std::set<engine::KeyCode> heldKeys_;
    bool minimized_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace render_gl
