#pragma once
// A hand that draws a figure eight: the motion is the child animation controller's own looping
// clip, played at one loop per duration.

#include "engine/render/animator.h"
#include "presentation/hand_tutorial_base.h"

namespace Lumoworks::TutorialSystem {

class EightSlideHandTutorial : public BaseHandTutorial {
  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;

  private:
    // Found among the children on first use.
    engine::Animator* AnimationController();

    engine::Ref<engine::Animator> animator;
};

}  // namespace Lumoworks::TutorialSystem
