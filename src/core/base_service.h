#pragma once
// The base of every game-framework service: registers itself when created, unregisters when
// destroyed. Runs its creation hook at execution order -99. The service is registered under its
// own type T and under each of the Interfaces it implements.

#include <memory>
#include <string>

#include "core/iservice.h"
#include "core/lumo.h"
#include "engine/core/component.h"

namespace Lumoworks {

template <class T, class... Interfaces>
class BaseService : public engine::Component, public IService, public Interfaces... {
  public:
    // Starts the service once: registers it, then Initialize() (also when the registration was
    // refused as a duplicate).
    void Init() override {
        if (isInitialized) return;
        isInitialized = true;
        Lumo::AddService<T>(static_cast<T*>(this));
        (Lumo::AddService<Interfaces>(static_cast<T*>(this)), ...);
        Initialize();
    }
    bool IsInitialized() const { return isInitialized; }

    virtual std::string SaveKeyPrefix() const { return "Lumo."; }
    void Initialize() override {}
    void DeInitialize() override {}

    int ExecutionOrder() const override { return -99; }
    void Awake() override { Init(); }
    void OnDestroy() override {
        Lumo::RemoveService<T>(static_cast<T*>(this));
        (Lumo::RemoveService<Interfaces>(static_cast<T*>(this)), ...);
        DeInitialize();
    }

  protected:
    const std::shared_ptr<LumoSettings>& Settings() {
        if (!settings) settings = Lumo::Settings();
        return settings;
    }

    std::shared_ptr<LumoSettings> settings;
    bool isInitialized = false;
};

}  // namespace Lumoworks
