#pragma once
// A hand that presses and holds while a circle grows under it, at a random appear position
// each time.

#include "presentation/hand_tutorial_base.h"

namespace Lumoworks::TutorialSystem {

class TapAndHoldHandTutorial : public BaseHandTutorial {
  public:
    engine::Ref<engine::Image> circleImage;  // editor-set: the growing hold circle

  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace Lumoworks::TutorialSystem
