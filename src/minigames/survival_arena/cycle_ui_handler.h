#pragma once
// One cycle pip: a complete, a current or an empty image, one at a time.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class CycleUIHandler : public engine::Component {
  public:
    // The punch of a pip that completes.
    static constexpr float kPunchScale = 0.2f;
    static constexpr float kPunchDuration = 0.2f;
    static constexpr int kPunchVibrato = 10;
    static constexpr float kPunchElasticity = 1;

    // Editor-set.
    engine::Ref<engine::Image> completeImage;
    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> emptyImage;

    void HideAllImages();
    void SetEmpty();
    void SetCurrent();
    // With the animation the pip punches and shows the complete image as the punch starts.
    void SetComplete(bool playAnimation);

  private:
    void Show(engine::Image* image);
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
