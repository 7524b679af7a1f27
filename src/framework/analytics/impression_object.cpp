/*
 * Turns the impression JSON into a record of strings. A table pairs each JSON key with the member
 * that receives it, and FromJson walks that table, so a new field needs a member in the struct and
 * a row here.
 */
#include "framework/analytics/impression_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Lumoworks::Framework::Analytics {

namespace {

using Impression = LumoAnalytics::ImpressionObject;

// The pointer to member lets one loop fill whichever string a row names.
struct Field {
    const char* key;
    std::string Impression::*member;
};

constexpr Field kFields[] = {
    {"adunit_id", &Impression::adunit_id},
    {"adunit_name", &Impression::adunit_name},
    {"adunit_format", &Impression::adunit_format},
    {"app_version", &Impression::app_version},
    {"id", &Impression::id},
    {"currency", &Impression::currency},
    {"publisher_revenue", &Impression::publisher_revenue},
    {"network_name", &Impression::network_name},
    {"network_placement_id", &Impression::network_placement_id},
    {"adgroup_id", &Impression::adgroup_id},
    {"adgroup_name", &Impression::adgroup_name},
    {"adgroup_type", &Impression::adgroup_type},
    {"adgroup_priority", &Impression::adgroup_priority},
    {"country", &Impression::country},
    {"precision", &Impression::precision},
};

std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // For these kinds dump gives the bare JSON text: 0.25 becomes "0.25" and true becomes "true".
    // Strings are returned above because dump would put quotes around them.
    if (value.is_number() || value.is_boolean()) return value.dump();
    return "";
}

}  // namespace

std::optional<Impression> Impression::FromJson(std::string_view payload) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // is not an object and so ends in the warning below.
    const auto doc = nlohmann::json::parse(payload, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning("Impression data is not a JSON object");
        return std::nullopt;
    }
    Impression impression;
    for (const auto& field : kFields)
        if (auto it = doc.find(field.key); it != doc.end()) impression.*field.member = TextOf(*it);
    return impression;
}

}  // namespace Lumoworks::Framework::Analytics
