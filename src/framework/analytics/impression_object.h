#pragma once
// The fields of the mediation SDK's impression JSON, each as text.

#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/lumo_analytics.h"

namespace Lumoworks::Framework::Analytics {

struct LumoAnalytics::ImpressionObject {
    std::string adunit_id;
    std::string adunit_name;
    std::string adunit_format;
    std::string app_version;
    std::string id;
    std::string currency;
    std::string publisher_revenue;
    std::string network_name;
    std::string network_placement_id;
    std::string adgroup_id;
    std::string adgroup_name;
    std::string adgroup_type;
    std::string adgroup_priority;
    std::string country;
    std::string precision;

    // A number or flag member reads as its JSON text; a missing or null member, or one of any
    // other kind, as "". Nothing, with a warning, when the payload is no JSON object.
    static std::optional<ImpressionObject> FromJson(std::string_view payload);
};

}  // namespace Lumoworks::Framework::Analytics
