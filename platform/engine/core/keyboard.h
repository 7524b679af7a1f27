#pragma once
// The keyboard: which keys are held, and which went down or up in this frame. Keys come from
// scripted input (tests, bots) or the on-screen backend, through the Simulate calls; they take
// effect in the next frame's input phase, in the order they were made, and the down and up flags
// last for that one frame. Resetting the world lets every key go, without up flags.

namespace engine {

// clang-format off
enum class KeyCode {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, BackQuote,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

class Keyboard {
  public:
    // Held down, from the frame it went down until the frame it went up.
    static bool GetKey(KeyCode key);
    // Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    // Went up in this frame.
    static bool GetKeyUp(KeyCode key);

    // A press of a key that is held, or a release of one that is not, logs a warning when it
    // comes to be processed and is ignored. A press and a release in one frame raise both flags
    // and leave the key not held.
    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
};

}  // namespace engine
