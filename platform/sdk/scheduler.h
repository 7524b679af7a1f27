#pragma once
// When the SDK stand-ins answer: after a delay of unscaled time on the main thread (in the
// frame's input phase, so a paused game still gets its answers), from any thread onto the main
// thread, or on a background thread of their own as some real SDKs do. On the virtual clock each
// frame's input phase first waits for the background work given so far, so that what it posts is
// answered in a frame that does not depend on the machine's speed. A world reset drops what is
// pending and waits for the background work.

#include <functional>

namespace sdk {

class Scheduler {
  public:
    using Callback = std::function<void()>;

    // On the main thread once the unscaled seconds have passed (0: in the next frame).
    static void After(double seconds, Callback callback);
    // From any thread: on the main thread in the next frame.
    static void Post(Callback callback);
    // On the stand-ins' background thread, in order.
    static void InBackground(Callback callback);
    // Waits until the background thread has run everything given to it so far.
    static void DrainBackground();
    // Callbacks waiting for the main thread.
    static int pending();
};

}  // namespace sdk
