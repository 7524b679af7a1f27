/*
 * Interface with a start and a stop call, deletable through its base.
 */
#pragma once

namespace Lumoworks {

class IService {
  public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace Lumoworks
