/*
 * Stamps a level with the unscaled clock on creation and measures against that stamp on demand, so
 * changes to the time scale do not affect the result.
 */
#include "framework/analytics/custom_duration.h"

#include <utility>

#include "engine/core/time.h"

namespace Lumoworks::Framework::Analytics {

CustomDuration::CustomDuration(int levelIndex, std::string levelId)
    : levelIndex(levelIndex),
      levelId(std::move(levelId)),
      startingTime(engine::Time::unscaledTime()) {}

float CustomDuration::Duration() const {
    return engine::Time::unscaledTime() - startingTime;
}

// The start time is left out, so a freshly made key matches a timer started earlier.
bool CustomDuration::IsEqual(const CustomDuration& other) const {
    return levelIndex == other.levelIndex && levelId == other.levelId;
}

}  // namespace Lumoworks::Framework::Analytics
