#pragma once
// The move input of a character: a 2D vector (x to the right, y forward), written by code or by
// a touch zone's output event, and read by the third-person controller on the same object while
// this component is enabled.

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace character {

class CharacterInput : public engine::Component {
  public:
    // The move operation. The value is kept while the component is disabled, so that it reads
    // the current input again once enabled.
    // A move that is not a number is refused (logged) and the old one kept.
    void MoveInput(engine::Vector2 move) {
        if (!std::isfinite(move.x) || !std::isfinite(move.y)) {
            engine::Log::Warning(name() + ": a move input that is not a number is ignored");
            return;
        }
        move_ = move;
    }
    engine::Vector2 move() const { return move_; }

  private:
    engine::Vector2 move_;
};

}  // namespace character
