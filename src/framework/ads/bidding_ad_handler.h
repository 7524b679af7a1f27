#pragma once
// Starts the header-bidding SDK with the settings' bidding app id for the running platform.

#include <memory>

#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework::Ads {

class BiddingAdHandler {
  public:
    static constexpr const char* TAG = "BiddingAdHandler";

    void Construct(std::shared_ptr<LumoFrameworkSettings> settings);
    // Geo-location on, the mediation SDK's rich-media policy, test mode off, SDK logging on.
    void Initialize();

  private:
    std::shared_ptr<LumoFrameworkSettings> _settings;
};

}  // namespace Lumoworks::Framework::Ads
