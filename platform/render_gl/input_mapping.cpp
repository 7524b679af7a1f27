/*
 * Handle sorts each event to the mouse, touch, key or window code, which turns positions into
 * screen pixels and passes the change on to the game. What is down is remembered in the mouse
 * flag, the touch map and the set of held keys, so that a press is sent once and a release only
 * after its press. ReleaseAll uses the same records to end everything when the window is minimised
 * or loses focus. SetScreen must follow each change of size, or positions are scaled by the old
 * one.
 */
#include "render_gl/input_mapping.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "touch/touch.h"

namespace render_gl {

using engine::KeyCode;
using engine::Vector2;
using touch::Touch;

void InputMapper::SetScreen(engine::Vector2Int windowPoints, engine::Vector2Int screenPixels) {
    windowPoints_ = {static_cast<float>(windowPoints.x), static_cast<float>(windowPoints.y)};
    screenPixels_ = {static_cast<float>(screenPixels.x), static_cast<float>(screenPixels.y)};
}

// With a window of 540 by 960 points on a screen of 1080 by 1920 pixels, point (100, 200) becomes
// (200, 1520). A window side of zero is scaled by 1 to avoid dividing by it.
Vector2 InputMapper::FromWindow(int x, int y) const {
    float sx = windowPoints_.x > 0 ? screenPixels_.x / windowPoints_.x : 1.0f;
    float sy = windowPoints_.y > 0 ? screenPixels_.y / windowPoints_.y : 1.0f;
    // SDL counts from the top-left corner.
    return {static_cast<float>(x) * sx, screenPixels_.y - static_cast<float>(y) * sy};
}

// SDL gives touches as fractions of the window from its top-left, so the window's size in points
// plays no part: (0.25, 0.25) on 1080 by 1920 is (270, 1440).
Vector2 InputMapper::FromTouch(float x, float y) const {
    return {x * screenPixels_.x, (1.0f - y) * screenPixels_.y};
}

// The ranges rely on both SDL and KeyCode numbering letters, digits and function keys in unbroken
// runs.
std::optional<KeyCode> InputMapper::KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return std::nullopt;
    }
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as touch events too; their mouse copies are left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseDown_)
                break;
            mouseDown_ = true;
            mousePosition_ = FromWindow(event.button.x, event.button.y);
            Touch::SimulateDown(kMouseFinger, mousePosition_);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag; a mouse moving with no button held is not a touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mousePosition_ = FromWindow(event.motion.x, event.motion.y);
            Touch::SimulateMove(kMouseFinger, mousePosition_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            mousePosition_ = FromWindow(event.button.x, event.button.y);
            Touch::SimulateUp(kMouseFinger, mousePosition_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        default:
            break;
    }
}

void InputMapper::HandleTouch(const SDL_TouchFingerEvent& event) {
    Vector2 position = FromTouch(event.x, event.y);
    auto it = touches_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A second press of a finger already down is ignored, so it cannot take another index.
        if (it != touches_.end()) return;
        // The lowest index no finger holds.
        int index = 0;
        auto taken = [&](int i) {
            return std::any_of(touches_.begin(), touches_.end(),
                               [i](const auto& entry) { return entry.second.index == i; });
        };
        // With fingers 0 and 1 down and 0 lifted, the next finger gets 0 again while the other
        // keeps 1.
        while (taken(index))
            ++index;
        touches_.emplace(event.fingerId, TouchState{index, position});
        Touch::SimulateDown(index, position);
        return;
    }
    // A finger let go by ReleaseAll may still move or lift; it stays unknown until it is pressed
    // anew.
    if (it == touches_.end()) return;
    it->second.position = position;
    if (event.type == SDL_FINGERMOTION) {
        Touch::SimulateMove(it->second.index, position);
    } else {
        Touch::SimulateUp(it->second.index, position);
        touches_.erase(it);
    }
}

// Return and keypad Enter are one key to the game: with both held it sees a single press, ended by
// the first release.
void InputMapper::HandleKey(SDL_Keycode sdlKey, bool down, bool repeat) {
    std::optional<KeyCode> key = KeyFor(sdlKey);
    // Repeats are dropped even when the key is not held, so a key let go by ReleaseAll is not
    // pressed again by its own repeats.
    if (!key || repeat) return;
    if (down) {
        if (heldKeys_.insert(*key).second) engine::Keyboard::SimulateKeyDown(*key);
    } else if (heldKeys_.erase(*key) > 0) {
        engine::Keyboard::SimulateKeyUp(*key);
    }
}

void InputMapper::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The minimised and focus flags are kept apart because their events come separately,
            // and either alone is enough to pause.
            minimized_ = true;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        default:
            // Other window events leave both flags alone, so there is no pause to work out.
            return;
    }
    UpdatePause();
}

void InputMapper::UpdatePause() {
    bool paused = minimized_ || !focused_;
    // Losing focus and then being minimised pauses once, and the game resumes only when both are
    // undone.
    if (paused == paused_) return;
    paused_ = paused;
    engine::World::SetPaused(paused);
}

// Releases go out at the last known positions, since no event supplies a new one. The records are
// emptied so that a real release arriving later is not sent twice.
void InputMapper::ReleaseAll() {
    if (mouseDown_) {
        mouseDown_ = false;
        Touch::SimulateUp(kMouseFinger, mousePosition_);
    }
    for (const auto& entry : touches_)
        Touch::SimulateUp(entry.second.index, entry.second.position);
    touches_.clear();
    for (KeyCode key : heldKeys_)
        engine::Keyboard::SimulateKeyUp(key);
    heldKeys_.clear();
}

}  // namespace render_gl
