/*
 * Fills the caller's holder with the settings once and returns a reference into it, valid while
 * the holder keeps that record.
 */
#include "framework/ads/bidding_settings.h"

#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

const LumoFrameworkSettings& LoadedSettings(std::shared_ptr<LumoFrameworkSettings>& holder) {
    if (!holder) {
        holder = LumoFrameworkSettings::Load();
        if (!holder) {
            LumoLog::LogE("HeaderBidding", "No framework settings; the bidding slots are empty.");
            // Storing the defaults means that later calls neither load nor log again.
            holder = std::make_shared<LumoFrameworkSettings>();
        }
    }
    return *holder;
}

}  // namespace Lumoworks::Framework::Ads
