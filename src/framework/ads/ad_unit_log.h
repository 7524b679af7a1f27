#pragma once
// The ad units' log line: "<tag> - Mediation: <mediation> - AdUnit: <unit id> - <message>",
// through the framework logger under the unit's tag.

#include <string>

namespace Lumoworks::Framework::Ads {

void AdUnitLog(const std::string& tag, const std::string& mediation, const std::string& adUnit,
               const std::string& message);

}  // namespace Lumoworks::Framework::Ads
