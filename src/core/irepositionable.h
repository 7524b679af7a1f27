#pragma once
// Scene components that lay themselves out again on request.

namespace Lumoworks {

class IRepositionable {
  public:
    virtual ~IRepositionable() = default;
    virtual void Reposition() = 0;
};

}  // namespace Lumoworks
