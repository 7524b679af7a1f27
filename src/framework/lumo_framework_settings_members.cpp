/*
 * Describes the settings record as named members with validation marks, so that it can be checked
 * without code for each field. Each table pairs a member's name, kind and marks with a getter, and
 * DescribeRecord applies a table to a record. DescribeFrameworkSettings starts from the top table,
 * whose getters describe the nested records through their own tables. The tables are built once
 * and hold no settings values; the getters take the record as an argument.
 */
#include "framework/lumo_framework_settings_members.h"

namespace Lumoworks::Framework {

namespace {

using S = LumoFrameworkSettings;

// One immutable mark is shared by all members that use it.
std::shared_ptr<const LumoValidationAttribute> Required() {
    static const auto mark = std::make_shared<const LumoRequiredAttribute>();
    return mark;
}

std::shared_ptr<const LumoValidationAttribute> RequiredString() {
    static const auto mark = std::make_shared<const LumoRequiredStringAttribute>();
    return mark;
}

// The field is a template argument, so the getter captures nothing. The name is passed separately,
// and nothing checks that it matches the field.
template <class R, LumoPlatformSpecificString R::*Field>
RecordMember<R> RequiredPlatformString(const char* name) {
    return {{name, MemberKind::PlatformString, {RequiredString()}},
            [](const R& r) { return MemberValue(r.*Field); }};
}

// An empty optional becomes a null object, which keeps "no record" distinct from a record with
// empty strings. TestAdUnitDetails starts out that way, while AdUnitDetails starts with a record.
std::shared_ptr<const ObjectValue> DescribeAdUnits(const std::optional<AdUnitDetails>& details) {
    return details ? DescribeRecord(*details, "AdUnitDetails", AdUnitDetailsMembers()) : nullptr;
}

}  // namespace

const std::vector<RecordMember<AdUnitDetails>>& AdUnitDetailsMembers() {
    using A = AdUnitDetails;
    static const std::vector<RecordMember<A>> members = {
        RequiredPlatformString<A, &A::BannerAdUnit>("BannerAdUnit"),
        RequiredPlatformString<A, &A::InterstitialAdUnit>("InterstitialAdUnit"),
        RequiredPlatformString<A, &A::RewardedVideoAdUnit>("RewardedVideoAdUnit"),
    };
    return members;
}

const std::vector<RecordMember<ProgressionAnalyticsKeys>>& ProgressionAnalyticsKeysMembers() {
    using P = ProgressionAnalyticsKeys;
    static const std::vector<RecordMember<P>> members = {
        RequiredPlatformString<P, &P::GameKey>("GameKey"),
        RequiredPlatformString<P, &P::SecretKey>("SecretKey"),
    };
    return members;
}

// Lists AppToken alone; the reach-level and reach-day events have no entry.
const std::vector<RecordMember<AttributionKeys>>& AttributionKeysMembers() {
    using K = AttributionKeys;
    static const std::vector<RecordMember<K>> members = {
        RequiredPlatformString<K, &K::AppToken>("AppToken"),
    };
    return members;
}

// Of the network ids, those of networks A to D are listed; the remaining ones carry no mark. A
// field that becomes mandatory needs an entry here.
const std::vector<RecordMember<S>>& FrameworkSettingsMembers() {
    static const std::vector<RecordMember<S>> members = {
        {{"AdUnitDetails", MemberKind::Record, {Required()}},
         [](const S& s) { return MemberValue(DescribeAdUnits(s.AdUnitDetails)); }},
        {{"TestAdUnitDetails", MemberKind::Record, {Required()}},
         [](const S& s) { return MemberValue(DescribeAdUnits(s.TestAdUnitDetails)); }},
        RequiredPlatformString<S, &S::networkAAppId>("networkAAppId"),
        RequiredPlatformString<S, &S::networkAAppSignature>("networkAAppSignature"),
        RequiredPlatformString<S, &S::networkBAppId>("networkBAppId"),
        RequiredPlatformString<S, &S::networkCAppId>("networkCAppId"),
        RequiredPlatformString<S, &S::networkDAppId>("networkDAppId"),
        {{"ProgressionAnalyticsKeys", MemberKind::Record, {Required()}},
         [](const S& s) {
             // This record is held by value and cannot be absent, so unlike the ad units it needs
             // no null case; its own table marks the strings inside it.
             return MemberValue(DescribeRecord(s.ProgressionAnalyticsKeys,
                                               "ProgressionAnalyticsKeys",
                                               ProgressionAnalyticsKeysMembers()));
         }},
        {{"AttributionKeys", MemberKind::Record, {Required()}},
         [](const S& s) {
             return MemberValue(
                 DescribeRecord(s.AttributionKeys, "AttributionKeys", AttributionKeysMembers()));
         }},
        RequiredPlatformString<S, &S::AdsApplicationIdentifier>("AdsApplicationIdentifier"),
    };
    return members;
}

// The name given here labels the record's type; it is not the asset's own name field.
std::shared_ptr<const ObjectValue> DescribeFrameworkSettings(
    const LumoFrameworkSettings& settings) {
    return DescribeRecord(settings, "LumoFrameworkSettings", FrameworkSettingsMembers());
}

}  // namespace Lumoworks::Framework
