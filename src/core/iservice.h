#pragma once

namespace Lumoworks {

class IService {
  public:
    virtual ~IService() = default;
    // Starts the service once: registers it, then Initialize().
    virtual void Init() = 0;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace Lumoworks
