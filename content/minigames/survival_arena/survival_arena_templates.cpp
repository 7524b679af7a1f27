#include "content/minigames/survival_arena/survival_arena_templates.h"

namespace content {

void RegisterSurvivalArenaTemplates() {}

}  // namespace content
