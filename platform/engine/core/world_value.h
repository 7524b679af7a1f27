#pragma once
// Static data members whose storage is the world's: each names a field of a state struct that
// the world context owns, and reads and writes like the field itself. A fresh world starts with
// the struct's initial values.
//
//     struct Flags { bool skipped = false; Event<> changed; };
//     static inline engine::WorldValue<&Flags::skipped> skipped;
//     static inline engine::WorldEvent<&Flags::changed> changed;

#include <utility>

#include "engine/core/event.h"
#include "engine/core/world_context.h"

namespace engine {

template <auto Field>
class WorldValue;

template <class State, class T, T State::*Field>
class WorldValue<Field> {
  public:
    static T& get() { return WorldContext::Get<State>().*Field; }
    operator T&() const { return get(); }
    // For pointers and smart pointers.
    T& operator->() const { return get(); }
    const WorldValue& operator=(T value) const {
        get() = std::move(value);
        return *this;
    }
};

template <auto Field>
class WorldEvent;

template <class State, class... Args, Event<Args...> State::*Field>
class WorldEvent<Field> {
  public:
    using Handler = typename Event<Args...>::Handler;

    static Event<Args...>& get() { return WorldContext::Get<State>().*Field; }
    EventToken Subscribe(Handler handler) const { return get().Subscribe(std::move(handler)); }
    EventToken Subscribe(LifeToken owner, Handler handler) const {
        return get().Subscribe(std::move(owner), std::move(handler));
    }
    void Unsubscribe(EventToken token) const { get().Unsubscribe(token); }
    void Clear() const { get().Clear(); }
    int Count() const { return get().Count(); }
    bool HasListeners() const { return get().HasListeners(); }
    void Invoke(Args... args) const { get().Invoke(std::forward<Args>(args)...); }
    void operator()(Args... args) const { get().Invoke(std::forward<Args>(args)...); }
};

}  // namespace engine
