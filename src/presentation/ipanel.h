/*
 * Defines how a screen element is shown, hidden and observed. Callers use the short Appear and
 * Disappear forms, which end in the two virtual ones that a panel implements. Four events let
 * others follow both transitions, before and after each.
 */
#pragma once
// The show/hide protocol shared by every screen element that can be shown and hidden.

#include <optional>
#include <vector>

#include "engine/core/event.h"

namespace engine {
// Pointers to these are enough here, so includers don't pull in the engine's UI headers.
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Lumoworks::PanelSystem {

class IPanelExtension;

class IPanel {
  public:
    virtual ~IPanel() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual engine::Canvas* Canvas() const = 0;
    virtual engine::CanvasGroup* CanvasGroup() const = 0;
    virtual engine::RectTransform* RectTransform() const = 0;
    virtual std::vector<IPanel*> Panels() const = 0;
    virtual std::vector<IPanelExtension*> Extensions() const = 0;

    virtual engine::Event<>& OnPreAppear() = 0;
    virtual engine::Event<>& OnPostAppear() = 0;
    virtual engine::Event<>& OnPreDisappear() = 0;
    virtual engine::Event<>& OnPostDisappear() = 0;

    // Absent delay or duration: each extension uses its own.
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
    // A class that overrides the two-argument form hides these short ones by name, unless it
    // brings them in with a using declaration.
    void Appear() { Appear(std::nullopt, std::nullopt); }
    void Appear(float duration) { Appear(std::nullopt, duration); }
    // Has its own name because a lone float already means duration: Appear(0.5f) sets the
    // duration, AppearDelayed(0.5f) the delay.
    void AppearDelayed(float delay) { Appear(delay, std::nullopt); }
    void Disappear() { Disappear(std::nullopt, std::nullopt); }
    void Disappear(float duration) { Disappear(std::nullopt, duration); }
    void DisappearDelayed(float delay) { Disappear(delay, std::nullopt); }

    virtual void SetActive(bool isActive) = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
};

}  // namespace Lumoworks::PanelSystem
