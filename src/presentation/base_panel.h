/*
 * Fixes the order of a show and a hide and leaves derived panels only the protected hooks to fill
 * in. Appear and Disappear are final and start private routines, which call the hooks and raise
 * the four events around the animations. The state getters read flags that those routines write,
 * so other code can poll them or subscribe. Component references are filled at initialisation and
 * come back null when the object lacks the component.
 */
#pragma once
// The base of every panel: the show and hide routines, sub-panels and extensions.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/ipanel.h"
#include "presentation/ipanel_extension.h"
#include "tasks/routine.h"
#include "tasks/task.h"

namespace Lumoworks::PanelSystem {

class BasePanelExtension;

// IPanel is a virtual base, so a class that also inherits another interface derived virtually from
// IPanel still holds a single IPanel.
class BasePanel : public engine::Component, public virtual IPanel {
  public:
    using IPanel::Appear;
    using IPanel::Disappear;

    // Editor-set.
    std::vector<engine::Ref<BasePanel>> panels;
    // Added to the extensions found on the panel's own object; read once, at initialisation.
    std::vector<engine::Ref<BasePanelExtension>> extensions;
    bool centerOnCamera = false;

    bool IsInitialized() const final { return isInitialized; }
    // Changes only when a routine completes: still false during a first show and still true during
    // a hide.
    bool IsVisible() const final { return isVisible; }
    bool IsAppearing() const final { return isAppearing; }
    bool IsDisappearing() const final { return isDisappearing; }
    engine::Canvas* Canvas() const final { return canvas.get(); }
    engine::CanvasGroup* CanvasGroup() const final { return canvasGroup.get(); }
    engine::RectTransform* RectTransform() const final { return rectTransform.get(); }
    std::vector<IPanel*> Panels() const final;
    std::vector<IPanelExtension*> Extensions() const final;

    engine::Event<>& OnPreAppear() final { return onPreAppear; }
    engine::Event<>& OnPostAppear() final { return onPostAppear; }
    engine::Event<>& OnPreDisappear() final { return onPreDisappear; }
    engine::Event<>& OnPostDisappear() final { return onPostDisappear; }

    // A show while a hide runs (or the reverse) stops the running one: the last call wins.
    void Appear(std::optional<float> delay, std::optional<float> duration) final;
    void Disappear(std::optional<float> delay, std::optional<float> duration) final;
    // Switches the whole object without hooks, events or animation. Appear and Disappear refuse an
    // inactive object, so it must be active first.
    void SetActive(bool isActive) final;
    void SetInteractable(bool isInteractable) final;

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

  protected:
    virtual void Initialize() {}
    // Runs before its event, with the canvas enabled but IsAppearing() still false.
    virtual void PreAppear() {}
    virtual tasks::Task<> CRAppearProgress();
    // Runs after its event, and is skipped if a subscriber has already started a hide.
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual tasks::Task<> CRDisappearProgress();
    // Runs while the canvas is still enabled; it is disabled afterwards unless a new show has
    // begun.
    virtual void PostDisappear() {}

    void SetCanvasState(bool isEnabled);
    void SetBlocksRaycasts(bool blocksRaycasts);

  private:
    void InternalInitialize();
    tasks::Task<> AppearRoutine(unsigned generation, std::optional<float> delay,
                                std::optional<float> duration);
    tasks::Task<> DisappearRoutine(unsigned generation, std::optional<float> delay,
                                   std::optional<float> duration);
    bool AnyExtension(bool (IPanelExtension::*flag)() const) const;
    bool AnyPanel(bool (IPanel::*flag)() const) const;

    bool isInitialized = false;
    bool isVisible = false;
    bool isAppearing = false;
    bool isDisappearing = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<BasePanel>> subPanels;
    std::vector<IPanelExtension*> extensionList;
    // Life tokens matching extensionList by index, needed because its raw pointers cannot tell
    // whether their target still exists.
    std::vector<engine::LifeToken> extensionLives;
    engine::Event<> onPreAppear, onPostAppear, onPreDisappear, onPostDisappear;
    unsigned routineGeneration = 0;  // one per show or hide started
    tasks::Routine appearRoutine;
    tasks::Routine disappearRoutine;
};

}  // namespace Lumoworks::PanelSystem
