// The region lookup stand-in: the scripted country, its default and bad values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/region_lookup.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace {

using sdk::RegionLookup;

class SdkRegionLookupTest : public testsupport::WorldTest {};

TEST_F(SdkRegionLookupTest, TheScriptedCountryAnswersAsATwoLetterUpperCaseCode) {
    struct Case {
        nlohmann::json script;
        std::string country;
        bool warned;
    };
    const std::vector<Case> cases = {
        {nlohmann::json::object(), "US", false}, {{{"country", "DE"}}, "DE", false},
        {{{"country", "fr"}}, "FR", false},      {{{"country", "GBR"}}, "US", true},
        {{{"country", "1A"}}, "US", true},       {{{"country", 49}}, "US", false}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        sdk::Script::Set({{"region", c.script}});
        EXPECT_EQ(RegionLookup::Get().CountryCode(), c.country) << c.script;
        EXPECT_EQ(log.Contains("no two-letter code"), c.warned) << c.script;
        EXPECT_EQ(sdk::Record::Lines().back()["country"], c.country) << c.script;
    }
}

class FixedRegion : public sdk::IRegionLookup {
  public:
    std::string CountryCode() override { return "JP"; }
};

TEST_F(SdkRegionLookupTest, AnotherLookupServesUntilTheWorldResets) {
    FixedRegion fixed;
    RegionLookup::Use(&fixed);
    EXPECT_EQ(RegionLookup::Get().CountryCode(), "JP");
    engine::World::Reset();
    EXPECT_EQ(RegionLookup::Get().CountryCode(), "US");
}

}  // namespace
