#pragma once
// The ad units' log lines: "<tag> - Mediation: <mediation> - AdUnit: <unit id> - <message>",
// through the framework logger under the unit's tag, as information or as a warning.

#include <string>

namespace Lumoworks::Framework::Ads {

void AdUnitLog(const std::string& tag, const std::string& mediation, const std::string& adUnit,
               const std::string& message);
void AdUnitWarning(const std::string& tag, const std::string& mediation, const std::string& adUnit,
                   const std::string& message);

}  // namespace Lumoworks::Framework::Ads
