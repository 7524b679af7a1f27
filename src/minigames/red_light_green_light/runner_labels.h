#pragma once
// The numbers over the runners' heads, drawn only while the round is played: under a menu (any
// game state but Playing) or a popup they are hidden, and they come back when play goes on.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class TextMesh;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class RunnerLabels : public engine::Component {
  public:
    // The label follows the round from now on.
    void Add(engine::TextMesh* label);

    void LateUpdate() override;

  private:
    // Whether the labels are drawn now.
    static bool Shown();

    std::vector<engine::Ref<engine::TextMesh>> labels;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
