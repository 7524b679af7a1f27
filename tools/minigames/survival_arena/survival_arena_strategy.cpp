#include "tools/minigames/survival_arena/survival_arena_strategy.h"

namespace tools {

void SurvivalArenaStrategy::Play(BotFinger& finger) {
    finger.Lift();
}

}  // namespace tools
