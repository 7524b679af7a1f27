/*
 * Formats and logs the ad units' common line; the tag is used twice, as the logger's tag and
 * inside the text.
 */
#include "framework/ads/ad_unit_log.h"

#include <fmt/format.h>

#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

void AdUnitLog(const std::string& tag, const std::string& mediation, const std::string& adUnit,
               const std::string& message) {
    LumoLog::Log(
        tag, fmt::format("{} - Mediation: {} - AdUnit: {} - {}", tag, mediation, adUnit, message));
}

}  // namespace Lumoworks::Framework::Ads
