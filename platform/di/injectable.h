#pragma once
// Method injection: an object that takes its dependencies from a container.

namespace di {

class Container;

class IInjectable {
  public:
    virtual ~IInjectable() = default;
    // Called by the container on what it makes, by a scene context on every component of its
    // scene and by a factory on every component of a new copy, before any of them wakes.
    virtual void Inject(Container& container) = 0;
};

}  // namespace di
