#pragma once
// Player choices kept in the save store: haptics on or off, and whether the player is new.

#include "core/base_service.h"
#include "engine/core/event.h"

namespace Lumoworks::DataSystem {

class DataService : public BaseService<DataService> {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.DataService"; }

    bool IsHapticEnabled() const;
    void SetIsHapticEnabled(bool value);
    bool IsNewUser() const;
    void SetIsNewUser(bool value);

    engine::Event<bool> OnHapticStatusChanged;

    void Initialize() override;
    void DeInitialize() override;
};

}  // namespace Lumoworks::DataSystem
