#pragma once
// A plain installer: adds bindings to a container (run with Container::Install).

namespace di {

class Container;

class Installer {
  public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace di
