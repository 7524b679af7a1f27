#pragma once
// Sends, once each, the attribution tokens configured for the whole day since the first start.
// A sent event leaves the preference flag "{day index}-{token}" = 1.

#include <memory>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Analytics {

class DayIndexTracker {
  public:
    explicit DayIndexTracker(std::shared_ptr<LumoFrameworkSettings> settings);

    // Nothing without day events or without a first-open time in whole seconds.
    void Initialize();

  private:
    std::shared_ptr<LumoFrameworkSettings> settings;
};

}  // namespace Lumoworks::Framework::Analytics
