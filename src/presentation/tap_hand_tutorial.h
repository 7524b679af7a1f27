#pragma once
// A hand that taps, moving to the next appear position between taps.

#include "presentation/hand_tutorial_base.h"

namespace Lumoworks::TutorialSystem {

class TapHandTutorial : public BaseHandTutorial {
  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace Lumoworks::TutorialSystem
