/*
 * Checks how a settings record is turned into a list of members with marks, and how those marks
 * become errors, a report and a log line. Most tests start from ValidRecord, which passes, and
 * spoil a few members, so the errors found can only come from those. The member tables are tested
 * first because validation sees the record through them: a member left out or read from the wrong
 * field would go unchecked. The last tests call the attributes directly with single values. The
 * running platform is shared state that decides which half of an id is read, so the fixture resets
 * it after each test.
 */
#include "framework/settings_validator.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/lumo_framework_settings_members.h"
#include "framework/lumo_validation_attributes.h"

namespace Lumoworks::Framework {
namespace {

using S = LumoFrameworkSettings;
using Errors = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Filled for both platforms, so a record built from it is valid whichever one is running.
const LumoPlatformSpecificString kSet{"set-ios", "set-android"};

// A record whose every marked member holds a value.
S ValidRecord() {
    S s;
    // The name opens the logged messages, as in "Settings is valid for use."
    s.name = "Settings";
    s.AdUnitDetails = AdUnitDetails{kSet, kSet, kSet};
    s.TestAdUnitDetails = AdUnitDetails{kSet, kSet, kSet};
    // Goes through pointers so that the assignment reaches the fields of s themselves.
    for (auto* id : {&s.networkAAppId, &s.networkAAppSignature, &s.networkBAppId, &s.networkCAppId,
                     &s.networkDAppId, &s.AdsApplicationIdentifier})
        *id = kSet;
    s.ProgressionAnalyticsKeys = {kSet, kSet};
    s.AttributionKeys.AppToken = kSet;
    return s;
}

class SettingsValidatorTest : public ::testing::Test {
  protected:
    // The platform set by a test outlives it, and would otherwise decide which ids later tests
    // read.
    void TearDown() override { engine::Application::ResetForTests(); }
};

// Values compared by content; records member by member.
bool Same(const MemberValue& a, const MemberValue& b) {
    using Record = std::shared_ptr<const ObjectValue>;
    // Comparing two shared pointers compares addresses, so equal records held by different
    // pointers would count as different. Only when both sides are records are their contents
    // compared; other values, or a mix of kinds, use plain equality.
    if (!std::holds_alternative<Record>(a) || !std::holds_alternative<Record>(b)) return a == b;
    const Record& x = std::get<Record>(a);
    const Record& y = std::get<Record>(b);
    // Two null records are the same, and a null one differs from a filled one. This also keeps the
    // lines below from following a null pointer.
    if (!x || !y) return !x && !y;
    if (x->typeName != y->typeName || x->members.size() != y->members.size()) return false;
    // Members are paired by position and only their values are compared, not their names. A record
    // inside a record is followed in the same way.
    for (size_t i = 0; i < x->members.size(); ++i)
        if (!Same(x->members[i].second, y->members[i].second)) return false;
    return true;
}

struct ExpectedMember {
    const char* name;
    MemberKind kind;
    // A reference is enough here, since type_info objects live until the program ends.
    const std::type_info& mark;
    // Writes a distinct value into the member, which the table must then read back.
    std::function<void(S&)> set;
};

TEST_F(SettingsValidatorTest, TheMemberTableListsTheMarkedMembersOfTheRecordInOrder) {
    // Differs from kSet on both platforms, so writing it always changes the member.
    const LumoPlatformSpecificString distinct{"distinct-ios", "distinct-android"};
    // The order is part of the test, as entries are matched to the table by index. Optional
    // records are changed by removing them. The other two records are changed through one nested
    // field, which Same finds by going into the record.
    const std::vector<ExpectedMember> expected = {
        {"AdUnitDetails", MemberKind::Record, typeid(LumoRequiredAttribute),
         [](S& s) { s.AdUnitDetails.reset(); }},
        {"TestAdUnitDetails", MemberKind::Record, typeid(LumoRequiredAttribute),
         [](S& s) { s.TestAdUnitDetails.reset(); }},
        {"networkAAppId", MemberKind::PlatformString, typeid(LumoRequiredStringAttribute),
         [&](S& s) { s.networkAAppId = distinct; }},
        {"networkAAppSignature", MemberKind::PlatformString, typeid(LumoRequiredStringAttribute),
         [&](S& s) { s.networkAAppSignature = distinct; }},
        {"networkBAppId", MemberKind::PlatformString, typeid(LumoRequiredStringAttribute),
         [&](S& s) { s.networkBAppId = distinct; }},
        {"networkCAppId", MemberKind::PlatformString, typeid(LumoRequiredStringAttribute),
         [&](S& s) { s.networkCAppId = distinct; }},
        {"networkDAppId", MemberKind::PlatformString, typeid(LumoRequiredStringAttribute),
         [&](S& s) { s.networkDAppId = distinct; }},
        {"ProgressionAnalyticsKeys", MemberKind::Record, typeid(LumoRequiredAttribute),
         [&](S& s) { s.ProgressionAnalyticsKeys.GameKey = distinct; }},
        {"AttributionKeys", MemberKind::Record, typeid(LumoRequiredAttribute),
         [&](S& s) { s.AttributionKeys.AppToken = distinct; }},
        {"AdsApplicationIdentifier", MemberKind::PlatformString,
         typeid(LumoRequiredStringAttribute), [&](S& s) { s.AdsApplicationIdentifier = distinct; }},
    };
    const auto& table = FrameworkSettingsMembers();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(table[i].info.name, expected[i].name);
        EXPECT_EQ(table[i].info.kind, expected[i].kind);
        ASSERT_EQ(table[i].info.marks.size(), 1u);
        // Applied to a reference to a polymorphic object, typeid gives the type of the actual
        // mark. Applied to the pointer, it would give the pointer's own type.
        const LumoValidationAttribute& mark = *table[i].info.marks[0];
        EXPECT_EQ(typeid(mark), expected[i].mark);

        // Each entry reads its own field and no other.
        S changed = ValidRecord();
        expected[i].set(changed);
        const auto before = DescribeFrameworkSettings(ValidRecord());
        const auto after = DescribeFrameworkSettings(changed);
        for (size_t j = 0; j < table.size(); ++j) {
            // With i at 2, only networkAAppId was changed, so entry 2 must differ and the other
            // nine must match. If entry 3 read that field by mistake, it would differ too and fail
            // here.
            const bool same = Same(before->members[j].second, after->members[j].second);
            EXPECT_EQ(same, i != j) << table[j].info.name;
        }
    }
}

TEST_F(SettingsValidatorTest, TheNestedTablesMarkTheIdsKeysAndTokenAsRequiredStrings) {
    // Generic because it is called on tables of different record types. It checks each entry's
    // kind and first mark on the way and returns the names in table order; at(0) throws if an
    // entry has no mark.
    auto names = [](const auto& table) {
        std::vector<std::string> out;
        for (const auto& member : table) {
            EXPECT_EQ(member.info.kind, MemberKind::PlatformString);
            const LumoValidationAttribute& mark = *member.info.marks.at(0);
            EXPECT_EQ(typeid(mark), typeid(LumoRequiredStringAttribute));
            out.push_back(member.info.name);
        }
        return out;
    };
    EXPECT_EQ(
        names(AdUnitDetailsMembers()),
        (std::vector<std::string>{"BannerAdUnit", "InterstitialAdUnit", "RewardedVideoAdUnit"}));
    EXPECT_EQ(names(ProgressionAnalyticsKeysMembers()),
              (std::vector<std::string>{"GameKey", "SecretKey"}));
    EXPECT_EQ(names(AttributionKeysMembers()), (std::vector<std::string>{"AppToken"}));
}

TEST_F(SettingsValidatorTest, AFilledRecordIsValid) {
    EXPECT_TRUE(SettingsValidator::Validate(ValidRecord()).IsValid());
}

TEST_F(SettingsValidatorTest, AMissingRecordPartIsNamedUnderTheSettingsAndAsANullObject) {
    S s = ValidRecord();
    s.AdUnitDetails.reset();
    const ValidationResult result = SettingsValidator::Validate(s);
    EXPECT_FALSE(result.IsValid());
    // One missing part gives two errors: the mark on the member names it, and validating the null
    // value itself adds the object error.
    EXPECT_EQ(result.Errors, (Errors{{"LumoFrameworkSettings", {"The AdUnitDetails is null."}},
                                     {"Object Validation", {"Object is null."}}}));
}

TEST_F(SettingsValidatorTest, EmptyIdsAreReportedUnderTheRecordThatHoldsThem) {
    S s = ValidRecord();
    // Empties both platforms, so the result does not depend on the running one.
    s.AdUnitDetails->InterstitialAdUnit = {};
    s.TestAdUnitDetails.reset();
    s.networkCAppId = {};
    s.ProgressionAnalyticsKeys.SecretKey = {};
    const ValidationResult result = SettingsValidator::Validate(s);
    // Errors are grouped under the type name of the record that holds the member, so the advert id
    // is listed under AdUnitDetails and not under the settings. Within the settings group, the
    // messages follow the order of the member table.
    EXPECT_EQ(result.Errors,
              (Errors{{"AdUnitDetails", {"The InterstitialAdUnit is empty or null."}},
                      {"LumoFrameworkSettings",
                       {"The TestAdUnitDetails is null.", "The networkCAppId is empty or null."}},
                      {"Object Validation", {"Object is null."}},
                      {"ProgressionAnalyticsKeys", {"The SecretKey is empty or null."}}}));
    // The report puts two dashes before a group and four before each message, and ends every line
    // with a newline, the last one included.
    EXPECT_EQ(ValidationReport("Settings", result),
              "Settings is invalid! Please check\n"
              "--AdUnitDetails\n----The InterstitialAdUnit is empty or null.\n"
              "--LumoFrameworkSettings\n----The TestAdUnitDetails is null.\n"
              "----The networkCAppId is empty or null.\n"
              "--Object Validation\n----Object is null.\n"
              "--ProgressionAnalyticsKeys\n----The SecretKey is empty or null.\n");
}

TEST_F(SettingsValidatorTest, ANullObjectIsOneError) {
    EXPECT_EQ(SettingsValidator::ValidateInternal(nullptr).Errors,
              (Errors{{"Object Validation", {"Object is null."}}}));
}

TEST_F(SettingsValidatorTest, AnIdIsReadForTheRunningPlatform) {
    S s = ValidRecord();
    // The first value is for iOS and the second for Android. The same record is therefore invalid
    // on Android and valid on iPhone, with only the platform changed between the calls.
    s.networkAAppId = {"only-ios", ""};
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_FALSE(SettingsValidator::Validate(s).IsValid());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(SettingsValidator::Validate(s).IsValid());
}

TEST_F(SettingsValidatorTest, ValidateLogsTheOutcome) {
    engine::LogCapture logs;
    // The log level is not part of what TearDown resets, so the test puts it back to ERROR at its
    // end.
    LumoLog::SetLogLevel(LumoLogLevel::DEBUG);
    S valid = ValidRecord();
    EXPECT_TRUE(valid.Validate());
    EXPECT_EQ(logs.Count("Settings is valid for use."), 1);
    S invalid = ValidRecord();
    invalid.TestAdUnitDetails.reset();
    EXPECT_FALSE(invalid.Validate());
    // Only the opening of the report is given here; the null object group comes after it for a
    // missing record.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error,
                         "Settings is invalid! Please check\n--LumoFrameworkSettings\n"
                         "----The TestAdUnitDetails is null.\n"),
              1);
    LumoLog::SetLogLevel(LumoLogLevel::ERROR);
}

struct RequiredString {
    const char* name;
    MemberValue value;
    bool valid;
};

TEST_F(SettingsValidatorTest, ARequiredStringIsANonEmptyTextOnly) {
    const LumoRequiredStringAttribute mark;
    // No platform is set in this test, and the per-platform cases expect the second value, the
    // Android one, to be read. Values that are not text fail even when they hold something, such
    // as the number 3.
    const std::vector<RequiredString> cases = {
        {"text", std::string("x"), true},
        {"empty text", std::string(), false},
        {"per-platform", LumoPlatformSpecificString{"", "x"}, true},
        {"per-platform, empty here", LumoPlatformSpecificString{"x", ""}, false},
        {"number", 3, false},
        {"record", std::make_shared<const ObjectValue>(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mark.IsValid(c.value), c.valid) << c.name;
    EXPECT_EQ(mark.FormatErrorMessage("id"), "The id is empty or null.");
    const LumoRequiredAttribute required;
    // The plain required mark asks only that a value is there: a null record fails, but an empty
    // string passes, unlike with the required string mark.
    EXPECT_FALSE(required.IsValid(std::shared_ptr<const ObjectValue>()));
    EXPECT_TRUE(required.IsValid(std::string()));
}

// An empty min or max means the setter is not called, which leaves that side without a bound.
struct IntCase {
    std::optional<int> min;
    std::optional<int> max;
    bool canBeZero;
    MemberValue value;
    bool valid;
};

TEST_F(SettingsValidatorTest, ARequiredIntKeepsToItsBounds) {
    // Bounds are inclusive: with 1 to 5, both 1 and 5 pass while 0 and 6 fail. Zero needs
    // canBeZero even when there are no bounds, whereas -7 passes without it. Text fails even if it
    // reads as a number.
    const std::vector<IntCase> cases = {
        {1, 5, false, 0, false},   {1, 5, false, 6, false},
        {1, 5, false, -1, false},  {1, 5, false, 3, true},
        {1, 5, false, 1, true},    {1, 5, false, 5, true},
        {{}, {}, false, 0, false}, {{}, {}, false, -7, true},
        {{}, {}, false, 12, true}, {{}, {}, true, 0, true},
        {-2, {}, true, -3, false}, {{}, 2, true, 3, false},
        {-2, 2, true, 0, true},    {{}, {}, true, std::string("3"), false},
    };
    for (const auto& c : cases) {
        // A new mark for each case, so bounds set by one case do not carry over to the next.
        LumoRequiredIntAttribute mark;
        if (c.min) mark.SetMin(*c.min);
        if (c.max) mark.SetMax(*c.max);
        mark.CanBeZero = c.canBeZero;
        // Used only for the failure message; it is null when the case holds text.
        const int* number = std::get_if<int>(&c.value);
        EXPECT_EQ(mark.IsValid(c.value), c.valid)
            << "min " << c.min.value_or(-99) << " max " << c.max.value_or(99) << " zero "
            << c.canBeZero << " value " << (number ? std::to_string(*number) : "text");
    }
    LumoRequiredIntAttribute mark;
    EXPECT_EQ(mark.FormatErrorMessage("count"), "The count does not fit given conditions");
    // Despite its name, the call returns false for 0 and true for 4 on a mark with default
    // settings, so true means that the number gets past the zero rule.
    EXPECT_FALSE(mark.IsNumberZero(0));
    EXPECT_TRUE(mark.IsNumberZero(4));
}

}  // namespace
}  // namespace Lumoworks::Framework
