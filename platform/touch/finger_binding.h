#pragma once
// One owner's handlers of the three finger events, bound and unbound together.

#include <functional>

#include "engine/core/event.h"
#include "touch/finger.h"

namespace touch {

class FingerBinding {
  public:
    using Handler = std::function<void(const Finger&)>;

    // Binding again replaces the handlers; they also end with the owner.
    void Bind(const engine::LifeToken& owner, Handler down, Handler update, Handler up);
    void Unbind();
    bool bound() const { return down_ != 0; }

  private:
    engine::EventToken down_ = 0;
    engine::EventToken update_ = 0;
    engine::EventToken up_ = 0;
};

}  // namespace touch
