#pragma once
// The members of the settings record that carry validation marks, per record, in declaration
// order: the validator walks these tables instead of the records themselves.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lumo_framework_settings.h"
#include "framework/lumo_framework_settings_records.h"
#include "framework/lumo_validation_attributes.h"

namespace Lumoworks::Framework {

enum class MemberKind { PlatformString, Record };

struct MemberInfo {
    std::string name;
    MemberKind kind;
    std::vector<std::shared_ptr<const LumoValidationAttribute>> marks;
};

// A record as the validator walks it: its type name and its marked members' values.
struct ObjectValue {
    std::string typeName;
    std::vector<std::pair<const MemberInfo*, MemberValue>> members;
};

template <class R>
struct RecordMember {
    MemberInfo info;
    MemberValue (*read)(const R&);
};

// Required: AdUnitDetails, TestAdUnitDetails, ProgressionAnalyticsKeys, AttributionKeys; required
// strings: the first five network ids and AdsApplicationIdentifier. The rating's
// appleStoreIdForRating is not checked.
const std::vector<RecordMember<LumoFrameworkSettings>>& FrameworkSettingsMembers();
// The ad unit ids, the progression keys and the attribution app token are required strings.
const std::vector<RecordMember<AdUnitDetails>>& AdUnitDetailsMembers();
const std::vector<RecordMember<ProgressionAnalyticsKeys>>& ProgressionAnalyticsKeysMembers();
const std::vector<RecordMember<AttributionKeys>>& AttributionKeysMembers();

template <class R>
std::shared_ptr<const ObjectValue> DescribeRecord(const R& record, std::string typeName,
                                                  const std::vector<RecordMember<R>>& table) {
    auto object = std::make_shared<ObjectValue>();
    object->typeName = std::move(typeName);
    for (const auto& member : table)
        object->members.emplace_back(&member.info, member.read(record));
    return object;
}

std::shared_ptr<const ObjectValue> DescribeFrameworkSettings(const LumoFrameworkSettings& settings);

}  // namespace Lumoworks::Framework
