#pragma once
// The callbacks a component receives when the pool hands its object out and takes it back.

namespace pool {

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    // After the object is placed and activated.
    virtual void OnSpawn() = 0;
    // Before the object is deactivated.
    virtual void OnDespawn() = 0;
};

}  // namespace pool
