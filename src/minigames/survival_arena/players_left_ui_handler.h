#pragma once
// The players-left text, shown while the count is above zero.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Lumoworks::MiniGames::SnatchHelmet {

class PlayersLeftUIHandler : public engine::Component {
  public:
    void SetPlayersLeftText(int playersLeft);
    void SetActive(bool isActive);

  private:
    // Found among the children on first use.
    engine::Text* PlayersLeftText();

    engine::Ref<engine::Text> playersLeftText;
};

}  // namespace Lumoworks::MiniGames::SnatchHelmet
