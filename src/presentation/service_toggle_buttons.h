#pragma once
// Toggle buttons of the player's switches: sound, music and haptics. Their state is the switch the
// service keeps (and persists); a click flips the switch first, so the click sounds the new state.

#include <optional>

#include "presentation/base_toggle_button.h"

namespace Lumoworks::UISystem {

class ServiceToggleButton : public BaseToggleButton {
  public:
    // The switch; the stored state while its service is missing.
    bool ToggleState() const override;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Start() override;

  protected:
    ServiceToggleButton() = default;
    // Nothing while the service is missing.
    virtual std::optional<bool> Switch() const = 0;
    virtual void SetSwitch(bool value) = 0;
};

class ToggleSoundButton : public ServiceToggleButton {
  protected:
    std::optional<bool> Switch() const override;
    void SetSwitch(bool value) override;
};

class ToggleMusicButton : public ServiceToggleButton {
  protected:
    std::optional<bool> Switch() const override;
    void SetSwitch(bool value) override;
};

class ToggleHapticButton : public ServiceToggleButton {
  protected:
    std::optional<bool> Switch() const override;
    void SetSwitch(bool value) override;
};

}  // namespace Lumoworks::UISystem
