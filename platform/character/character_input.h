#pragma once
// The move input of a character: a 2D vector (x to the right, y forward), written by code or by
// a touch zone's output event, and read by the third-person controller on the same object while
// this component is enabled.

#include "engine/component.h"
#include "engine/math.h"

namespace character {

class CharacterInput : public engine::Component {
  public:
    // The move operation. The value is kept while the component is disabled, so that it reads
    // the current input again once enabled.
    void MoveInput(engine::Vector2 move) { move_ = move; }
    engine::Vector2 move() const { return move_; }

  private:
    engine::Vector2 move_;
};

}  // namespace character
