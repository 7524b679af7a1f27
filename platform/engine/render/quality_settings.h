#pragma once
// The quality levels: an ordered list of named levels, lowest first, each with what it costs the
// renderer, and the current level. The list and the level to start at come from the asset
// "QualitySettings":
//
//     {"defaultLevel": 3,
//      "levels": [{"name": "Low", "resolutionScale": 0.5, "msaaSamples": 0, "particleBudget": 64}]}
//
// Without the asset there is one level, "Default", that limits nothing. Headless the level is
// only kept; the on-screen renderer draws by it.

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct QualityLevel {
    std::string name;
    // Of the frame drawn offscreen, against the screen's size; (0, 1].
    float resolutionScale = 1;
    // Multisampling of the frame: 0 for none.
    int msaaSamples = 0;
    // Particles drawn in a frame; negative for no limit.
    int particleBudget = -1;
};

class QualitySettings {
  public:
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    static int count();

    static int GetQualityLevel();
    static const QualityLevel& current();
    // Clamped to the levels. The expensive effects (the frame's resolution scale and
    // multisampling, which re-create its target) follow only when applied; until then they stay
    // those of the level last set with them.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    // The level whose expensive effects are in force.
    static const QualityLevel& expensiveEffects();

    // Raised with the previous and the new level when the level changes.
    static Event<int, int>& activeQualityLevelChanged();

    // Replaces the levels (an empty list: the one "Default" level) and starts at the default.
    static void SetLevels(std::vector<QualityLevel> levels, int defaultLevel);
};

}  // namespace engine
