#pragma once
// The frame rate over a ring of the last frameRange frames. Entries not written yet count as 0
// in the average.

#include <cstdint>
#include <vector>

#include "core/base_service.h"

namespace Lumoworks {

class FPSCounter : public BaseService<FPSCounter> {
  public:
    int ExecutionOrder() const override { return 0; }
    void Update() override;

    int AverageFPS() const { return averageFPS; }
    int HighestFPS() const { return highestFPS; }
    int LowestFPS() const { return lowestFPS; }

    int32_t frameRange = 60;
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;

  private:
    int averageFPS = 0;
    int highestFPS = 0;
    int lowestFPS = 0;
};

}  // namespace Lumoworks
