#pragma once
// The state the subsystems keep for the world (tweens, tasks, physics, input, the SDK stand-ins,
// the service registry...): one object per type, made on first use and owned by the world. A
// world reset destroys them, newest first, once every object is gone; the next use makes a
// fresh one. A state whose destructor needs another state asks for that one in its constructor,
// so that the other one is older and outlives it. A state that holds the world's code (tasks,
// tweens, callbacks waiting to run) says so, and goes before the others, which that code may use:
//
//     static constexpr bool kHoldsCode = true;

#include <atomic>

namespace engine {

class WorldContext {
  public:
    // The world's T, made on first use. Any thread may ask for a T that exists; the first use
    // is on the main thread.
    template <class T>
    static T& Get() {
        if (void* state = Slot<T>::state.load(std::memory_order_acquire))
            return *static_cast<T*>(state);
        return *static_cast<T*>(Make(Slot<T>::state, &New<T>, &Delete<T>, HoldsCode<T>()));
    }
    // The world's T when it has been made, else null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Slot<T>::state.load(std::memory_order_acquire));
    }

    // Destroys every state, those that hold code first, newest first; a state made meanwhile is
    // destroyed too. A state stays reachable while its destructor runs.
    static void Clear();

  private:
    template <class T>
    struct Slot {
        static inline std::atomic<void*> state{nullptr};
    };
    template <class T>
    static void* New() {
        return new T();
    }
    template <class T>
    static void Delete(void* state) {
        delete static_cast<T*>(state);
    }
    template <class T>
    static constexpr bool HoldsCode() {
        if constexpr (requires { T::kHoldsCode; })
            return T::kHoldsCode;
        else
            return false;
    }
    static void* Make(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*),
                      bool holdsCode);
};

}  // namespace engine
