#pragma once
// An icon that keeps turning about z, one full turn a second, whatever the time scale.

#include "engine/core/component.h"
#include "tween/sequence.h"

namespace Lumoworks::MiniGames {

class LoadingIcon : public engine::Component {
  public:
    tween::Sequence rotateSequence;

    void Start() override;
};

}  // namespace Lumoworks::MiniGames
