#pragma once
// Stops a headless run that cannot go on without a person: an update popup that blocks the game,
// or no level started or ended for a long while of simulated time.

#include <optional>
#include <string>

#include "app/level_report.h"

namespace app {

class StallWatch {
  public:
    // Simulated seconds without a level starting or ending after which the run is stuck.
    static constexpr double kStuckAfterSeconds = 600;

    // Once a frame: why the run must stop, or nothing.
    std::optional<std::string> Check(const LevelReport& report);

  private:
    int lastMilestones_ = -1;
    double lastMilestoneAt_ = 0;
};

}  // namespace app
