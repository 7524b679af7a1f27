#pragma once
// A text bubble without a hand that pops in at its appear position, or at an anchor rectangle.

#include "core/irepositionable.h"
#include "presentation/hand_tutorial_base.h"

namespace Lumoworks::TutorialSystem {

class TextTutorial : public BaseHandTutorial, public IRepositionable {
  public:
    engine::Ref<engine::RectTransform> anchorRT;  // optional

    // Stores the anchor and appears at its local position; a missing anchor changes nothing.
    void SetAnchor(engine::RectTransform* anchor);
    // Moves the panel to the anchor's current local position at once.
    void Reposition() override;

  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
    void PreAppear() override;
    void PreDisappear() override;
};

}  // namespace Lumoworks::TutorialSystem
