#pragma once
// A hand that slides from the panel's position to a target, optionally pressing first and
// releasing at the end.

#include "presentation/hand_tutorial_base.h"

namespace Lumoworks::TutorialSystem {

class SlideHandTutorial : public BaseHandTutorial {
  public:
    engine::Vector2 To{200, 0};  // anchored position the hand slides to
    bool HasTapAnimation = true;

  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace Lumoworks::TutorialSystem
