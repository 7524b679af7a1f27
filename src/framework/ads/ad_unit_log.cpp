/*
 * Builds one ad-unit line and hands it to the framework logger, as information or as a warning.
 */
#include "framework/ads/ad_unit_log.h"

#include <fmt/format.h>

#include "framework/lumo_log.h"

namespace Lumoworks::Framework::Ads {

namespace {

// The tag is part of the text as well as a separate logger argument: BannerAd, M, u1 and "shown"
// give "BannerAd - Mediation: M - AdUnit: u1 - shown".
std::string Line(const std::string& tag, const std::string& mediation, const std::string& adUnit,
                 const std::string& message) {
    return fmt::format("{} - Mediation: {} - AdUnit: {} - {}", tag, mediation, adUnit, message);
}

}  // namespace

void AdUnitLog(const std::string& tag, const std::string& mediation, const std::string& adUnit,
               const std::string& message) {
    LumoLog::Log(tag, Line(tag, mediation, adUnit, message));
}

void AdUnitWarning(const std::string& tag, const std::string& mediation, const std::string& adUnit,
                   const std::string& message) {
    LumoLog::LogW(tag, Line(tag, mediation, adUnit, message));
}

}  // namespace Lumoworks::Framework::Ads
