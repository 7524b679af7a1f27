#pragma once
// Sends "ReachLevel" and the configured attribution token each time a configured level starts
// (retries included). Reads the framework's shared settings copy, so a remote list applies.

#include <memory>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Analytics {

class LumoAnalytics;

class ReachLevelHandler {
  public:
    // The analytics service is held weakly: it holds this handler.
    void Construct(const std::shared_ptr<LumoAnalytics>& analytics,
                   std::shared_ptr<LumoFrameworkSettings> settings);

    void OnGameStarted(int level);

  private:
    std::weak_ptr<LumoAnalytics> _lumoAnalytics;
    std::shared_ptr<LumoFrameworkSettings> _lumoFrameworkSettings;
};

}  // namespace Lumoworks::Framework::Analytics
