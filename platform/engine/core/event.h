#pragma once
// Multicast events: listeners run in subscription order; raising while listeners change is safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Shared by an object and everything that must notice when it is gone.
struct LifeState {
    bool alive = true;
    bool freed = false;
    // The object it belongs to, if any; valid while alive.
    const Object* object = nullptr;
};
using LifeToken = std::shared_ptr<const LifeState>;

// Identifies one subscription; 0 is no subscription.
using EventToken = uint64_t;

namespace detail {
// Subscriptions held by every event of the process, including ended ones not yet dropped.
inline std::atomic<int64_t> heldSubscriptions{0};
struct HeldSubscription {
    HeldSubscription() { ++heldSubscriptions; }
    ~HeldSubscription() { --heldSubscriptions; }
    HeldSubscription(const HeldSubscription&) : HeldSubscription() {}
    HeldSubscription& operator=(const HeldSubscription&) = default;
};
}  // namespace detail

// Subscriptions held by the events of the process (for leak checks).
inline int64_t HeldEventSubscriptions() {
    return detail::heldSubscriptions.load();
}

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    // The subscription ends by itself once the owner is gone.
    EventToken Subscribe(LifeToken owner, Handler handler) {
        return Add(std::move(handler), std::move(owner));
    }
    void Unsubscribe(EventToken token) {
        for (auto& l : listeners_)
            if (l->token == token) l->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& l : listeners_)
            l->removed = true;
        Compact();
    }
    // Live listeners.
    int Count() const {
        int n = 0;
        for (auto& l : listeners_)
            if (Live(*l)) ++n;
        return n;
    }
    bool HasListeners() const { return Count() > 0; }

    // Listeners added while raising wait for the next raise; removed ones are skipped.
    void Invoke(Args... args) {
        ForEachLive([&](Listener& l) { l.handler(args...); });
    }
    // Like Invoke, each listener run by run(owner, call): owner is the life token it was
    // subscribed with (null without one), call() runs the listener.
    template <class Run>
    void InvokeThrough(const Run& run, Args... args) {
        ForEachLive([&](Listener& l) { run(l.owner, [&] { l.handler(args...); }); });
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  private:
    struct Listener {
        EventToken token;
        Handler handler;
        LifeToken owner;
        bool removed = false;
        detail::HeldSubscription held{};
    };
    static bool Live(const Listener& l) { return !l.removed && (!l.owner || l.owner->alive); }
    EventToken Add(Handler handler, LifeToken owner) {
        EventToken token = NextToken();
        listeners_.push_back(
            std::make_shared<Listener>(Listener{token, std::move(handler), std::move(owner)}));
        return token;
    }
    template <class F>
    void ForEachLive(const F& f) {
        // While raising, the list only grows: removed listeners are dropped afterwards.
        Raising raising(*this);
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i)
            if (Listener& l = *listeners_[i]; Live(l)) f(l);
    }
    struct Raising {
        explicit Raising(Event& event) : event(event) { ++event.raising_.n; }
        ~Raising() {
            if (--event.raising_.n == 0) event.Compact();
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        Event& event;
    };
    void Compact() {
        if (raising_.n == 0) std::erase_if(listeners_, [](const auto& l) { return !Live(*l); });
    }
    static EventToken NextToken() {
        static EventToken next = 0;
        return ++next;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    // Invoke()s under way on this event; a copy starts with none.
    struct Depth {
        Depth() = default;
        Depth(const Depth&) {}
        Depth& operator=(const Depth&) { return *this; }
        int n = 0;
    } raising_;
};

}  // namespace engine
