#pragma once
// The arena's heads-up display: one pip per cycle, advanced as cycles complete, and the
// players-left text.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace engine {
class RectTransform;
}

namespace Lumoworks::MiniGames::SnatchHelmet {
class PlayersLeftUIHandler;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class CycleUIHandler;
class SurvivalArenaMiniGameHandler;

class UIController : public engine::Component {
  public:
    // Editor-set.
    engine::Ref<engine::RectTransform> cycleUIHandlersParent;
    engine::Ref<SnatchHelmet::PlayersLeftUIHandler> playersLeftUIHandler;
    engine::TemplateRef cycleUIHandlerPrefab;  // a CycleUIHandler

    SnatchHelmet::PlayersLeftUIHandler* PlayersLeftUIHandler() const {
        return playersLeftUIHandler.get();
    }
    const std::vector<engine::Ref<CycleUIHandler>>& CycleUIHandlers() const {
        return cycleUIHandlers;
    }

    // Makes a pip per cycle of the handler's level and follows the cycles' completions.
    void Initialize(SurvivalArenaMiniGameHandler* handler);
    // totalCount empty pips, the first then current.
    void CreateUIHandlers(int totalCount);
    void OnCycleCompleted(int currentIndex);

    void OnDestroy() override;

  private:
    engine::Ref<SurvivalArenaMiniGameHandler> survivalArenaMiniGameHandler;
    std::vector<engine::Ref<CycleUIHandler>> cycleUIHandlers;
    engine::EventToken cycleCompletedToken = 0;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
