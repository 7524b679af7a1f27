/*
 * Lets a panel drive an animation without knowing its kind: Initialize hands over the panel, and
 * Appear and Disappear then run the two directions.
 */
#pragma once
// An animation of a panel's show and hide (fade, scale, size, the loading iris).

#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Lumoworks::PanelSystem {

// Declared only by name because the two interfaces refer to each other.
class IPanel;

class IPanelExtension {
  public:
    virtual ~IPanelExtension() = default;

    virtual IPanel* Panel() const = 0;
    virtual engine::CanvasGroup* CanvasGroup() const = 0;
    virtual engine::RectTransform* RectTransform() const = 0;
    virtual int InstanceID() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    virtual void Initialize(IPanel* panel) = 0;
    // An absent value means AppearDelay or AppearDuration; a given 0 is a real value, not a
    // request for the default.
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
};

}  // namespace Lumoworks::PanelSystem
