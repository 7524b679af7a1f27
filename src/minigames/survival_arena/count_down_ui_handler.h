#pragma once
// The start countdown: its images grow in one after another, each shown for half a second.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "tasks/task.h"

namespace engine {
class RectTransform;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class CountDownUIHandler : public engine::Component {
  public:
    // Seconds each image takes to grow or shrink, and is shown.
    static constexpr float kStepDuration = 0.5f;

    // Editor-set, in the order shown.
    std::vector<engine::Ref<engine::RectTransform>> countDownImages;

    // Hides every image.
    void Init();
    // Ends as the last image starts to shrink.
    tasks::Task<> StartCountDown();
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
