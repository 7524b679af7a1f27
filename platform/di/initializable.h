#pragma once
// A bound service that the container initialises once everything is resolved.

namespace di {

class IInitializable {
  public:
    virtual ~IInitializable() = default;
    // Called once, after the post-resolve hooks, in binding order.
    virtual void Initialize() = 0;
};

}  // namespace di
