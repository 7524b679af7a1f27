#pragma once
// A weak handle on an object reached through one of its interfaces: reads as null once the
// object is destroyed.

#include "engine/core/object.h"

namespace Lumoworks {

template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(I* target)  // NOLINT
        : object_(dynamic_cast<engine::Object*>(target)), target_(target) {}

    I* get() const { return object_ ? target_ : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    engine::Ref<engine::Object> object_;
    I* target_ = nullptr;
};

}  // namespace Lumoworks
