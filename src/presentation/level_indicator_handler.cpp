/*
 * Writes the level label once, at Start; the service's number is one lower, so 4 shows as "Level
 * 5".
 */
#include "presentation/level_indicator_handler.h"

#include <fmt/format.h>

#include "core/lumo.h"
#include "flow/level_service.h"

namespace Lumoworks::UISystem {

void LevelIndicatorHandler::Start() {
    auto* levels = Lumo::GetService<LevelSystem::LevelService>();
    if (levelText && levels)
        levelText->SetText(fmt::format("Level {0}", levels->CurrentLevelNumber() + 1));
}

}  // namespace Lumoworks::UISystem
