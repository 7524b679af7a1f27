#pragma once
// The base of the panel animations: the owning panel, the busy flags and the timings.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/ipanel_extension.h"
#include "tween/sequence.h"

namespace Lumoworks::PanelSystem {

class BasePanelExtension : public engine::Component, public IPanelExtension {
  public:
    // Nothing once the owning panel is gone.
    IPanel* Panel() const override { return panelLife && panelLife->alive ? panel : nullptr; }
    engine::CanvasGroup* CanvasGroup() const override { return canvasGroup.get(); }
    engine::RectTransform* RectTransform() const override { return rectTransform.get(); }
    // The id of every tween the extension makes.
    int InstanceID() const override { return GetInstanceID(); }
    bool IsInitialized() const override { return isInitialized; }
    bool IsAppearing() const override { return isAppearing; }
    bool IsDisappearing() const override { return isDisappearing; }
    // The extension's own timings (editor-set), used when a show or hide passes none.
    float appearDelay = 0, disappearDelay = 0;
    float appearDuration = 0.25f, disappearDuration = 0.25f;

    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }
    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }

  protected:
    void SetAppearDelay(float v) { appearDelay = v; }
    void SetDisappearDelay(float v) { disappearDelay = v; }
    void SetAppearDuration(float v) { appearDuration = v; }
    void SetDisappearDuration(float v) { disappearDuration = v; }

    // Takes the owning panel (the given one, else the nearest up the hierarchy), the canvas
    // group and the rectangle; false when already initialised.
    bool BeginInitialize(IPanel* owner);
    // Kills the running tweens of this extension; a killed show or hide clears its flag, so the
    // panel waiting on it goes on.
    void KillRunning();
    // Kills what runs, raises the flag and makes the sequence (id InstanceID(), unscaled time).
    tween::Sequence StartSequence(bool appearing, float startDelay);
    // Appends the callback that lowers the flag and plays the sequence.
    void FinishSequence(const tween::Sequence& sequence, bool appearing);

    IPanel* panel = nullptr;
    engine::LifeToken panelLife;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    bool isInitialized = false;
    bool isAppearing = false;
    bool isDisappearing = false;

  private:
    tween::Callback ClearWhenDone(bool appearing);

    unsigned generation = 0;  // one per show or hide; a stale callback changes nothing
};

}  // namespace Lumoworks::PanelSystem
