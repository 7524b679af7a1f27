#pragma once
// Signals by type: declared once, fired to their subscribers in subscription order, and
// offered as a stream for filtered and one-shot subscriptions.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "rx/disposable.h"
#include "rx/observable.h"
#include "rx/subject.h"

namespace di {

class SignalBus {
  public:
    // Declaring a signal again keeps it as it is, with its subscribers.
    template <class S>
    void DeclareSignal() {
        auto& channel = channels_[typeid(S)];
        if (!channel) channel = std::make_unique<Channel<S>>();
    }
    template <class S>
    bool IsDeclared() const {
        return channels_.count(typeid(S)) > 0;
    }

    // An undeclared signal is logged and goes nowhere.
    template <class S>
    void Fire(const S& signal) {
        if (auto* subject = Find<S>("fired")) subject->OnNext(signal);
    }

    // The signal's stream; for an undeclared signal (logged) one that never delivers.
    template <class S>
    rx::Observable<S> GetStream() {
        return Stream<S>("asked for the stream of");
    }
    // A disposed handle for an undeclared signal (logged).
    template <class S>
    rx::Disposable Subscribe(std::function<void(const S&)> handler) {
        return Stream<S>("subscribed to").Subscribe(std::move(handler));
    }
    // The subscription ends by itself once the owner is gone.
    template <class S>
    rx::Disposable Subscribe(engine::LifeToken owner, std::function<void(const S&)> handler) {
        return Stream<S>("subscribed to").Subscribe(std::move(owner), std::move(handler));
    }

  private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class S>
    struct Channel : ChannelBase {
        rx::Subject<S> subject;
    };

    template <class S>
    rx::Subject<S>* Find(const char* action) {
        auto it = channels_.find(typeid(S));
        if (it == channels_.end()) {
            LogUndeclared(action, engine::TypeName<S>());
            return nullptr;
        }
        return &static_cast<Channel<S>&>(*it->second).subject;
    }
    template <class S>
    rx::Observable<S> Stream(const char* action) {
        auto* subject = Find<S>(action);
        return subject ? subject->AsObservable() : rx::Observable<S>();
    }
    static void LogUndeclared(const char* action, const std::string& signal);

    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace di
