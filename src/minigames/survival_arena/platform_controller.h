#pragma once
// The arena's floor: the tiles among its children. The active tiles are always a prefix of the
// list; a floor change takes tiles away from its end or brings them back there, one at a time,
// and keeps a fence standing on the last active tile.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class Platform;
class SurvivalArenaMiniGame;
class SurvivalArenaMiniGameHandler;

class PlatformController : public engine::Component {
  public:
    static constexpr float kBlinkDuration = 0.25f;
    static constexpr int kBlinkLoops = 10;
    static constexpr float kFenceDuration = 1;
    static constexpr float kMoveDuration = 1;

    // Collects the child tiles and initialises each: every tile starts active.
    void Init(SurvivalArenaMiniGameHandler* handler);
    int GetActivePlatformCount() const;
    // Moves the end of the floor by the delta, clamped to the tiles there are. A cancelled change
    // stops before its next tile and ends normally: the caller tells by its token.
    tasks::Task<> UpdatePlatforms(int deltaPlatformCount, tasks::CancellationToken token);

    const std::vector<engine::Ref<Platform>>& Platforms() const { return _platforms; }

  private:
    tasks::Task<> RemovePlatforms(int active, int target, tasks::CancellationToken token);
    tasks::Task<> AddPlatforms(int active, int target, tasks::CancellationToken token);
    // The tile before the one at the index; null for the first.
    Platform* Previous(int index) const;

    engine::Ref<SurvivalArenaMiniGameHandler> _survivalArenaMiniGameHandler;
    std::shared_ptr<SurvivalArenaMiniGame> _survivalArenaMiniGame;
    std::vector<engine::Ref<Platform>> _platforms;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
