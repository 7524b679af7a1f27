#pragma once
// A stream of values that subscribers receive, composed with Where and Take.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "rx/disposable.h"

namespace rx {

template <class T>
class Observable {
  public:
    using Handler = std::function<void(const T&)>;
    // Connects a subscription (its shared state and its handler) to the source.
    using Attach = std::function<void(const std::shared_ptr<detail::Link>&, Handler)>;

    // A stream that never delivers.
    Observable() = default;
    explicit Observable(Attach attach) : attach_(std::move(attach)) {}

    Disposable Subscribe(Handler onNext) const { return Connect(nullptr, std::move(onNext)); }
    // The subscription ends by itself once the owner is gone.
    Disposable Subscribe(engine::LifeToken owner, Handler onNext) const {
        return Connect(std::move(owner), std::move(onNext));
    }

    // Only the values the predicate accepts.
    Observable Where(std::function<bool(const T&)> predicate) const {
        if (!predicate) {
            engine::Log::Error("Observable: Where without a predicate; every value passes");
            return *this;
        }
        if (!attach_) return Observable();
        Attach source = attach_;
        return Observable(
            [source, predicate](const std::shared_ptr<detail::Link>& link, Handler onNext) {
                source(link, [predicate, onNext](const T& value) {
                    if (predicate(value)) onNext(value);
                });
            });
    }

    // The first count values; the subscription is disposed as the last one arrives.
    Observable Take(int count) const {
        if (!attach_) return Observable();
        Attach source = attach_;
        return Observable(
            [source, count](const std::shared_ptr<detail::Link>& link, Handler onNext) {
                if (count <= 0) {
                    link->disposed = true;
                    return;
                }
                auto left = std::make_shared<int>(count);
                std::weak_ptr<detail::Link> weak = link;
                source(link, [left, weak, onNext](const T& value) {
                    if (*left <= 0) return;
                    if (--*left == 0)
                        if (auto l = weak.lock()) l->disposed = true;
                    onNext(value);
                });
            });
    }

  private:
    Disposable Connect(engine::LifeToken owner, Handler onNext) const {
        auto link = std::make_shared<detail::Link>();
        link->owner = std::move(owner);
        if (!onNext) {
            engine::Log::Error("Observable: Subscribe without a handler");
            link->disposed = true;
        } else if (!attach_) {
            link->disposed = true;
        } else {
            attach_(link, std::move(onNext));
        }
        return Disposable(link);
    }

    Attach attach_;
};

}  // namespace rx
