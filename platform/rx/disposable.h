#pragma once
// A subscription's handle: disposing it stops delivery.

#include <memory>

#include "engine/core/event.h"

namespace rx {

namespace detail {

// The state one subscription shares along its chain of operators.
struct Link {
    bool disposed = false;
    // When set, the subscription ends once the owner is gone.
    engine::LifeToken owner;

    bool live() const { return !disposed && (!owner || owner->alive); }
};

}  // namespace detail

class Disposable {
  public:
    // A handle to nothing: reads as disposed.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::Link> link) : link_(std::move(link)) {}

    // Stops delivery; harmless when done already. Dropping the handle does not dispose.
    void Dispose();
    // Disposed by hand, completed (Take), or its owner gone.
    bool isDisposed() const;

  private:
    std::shared_ptr<detail::Link> link_;
};

}  // namespace rx
