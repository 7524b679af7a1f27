#include "sdk/region_lookup.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "region";

class RegionLookupStandIn : public IRegionLookup {
  public:
    std::string CountryCode() override {
        std::string country = Script::Value<std::string>(kSdk, "country", "");
        if (country.empty()) {
            // An absent or empty value takes the default silently; "USA" or "U1" takes it with a
            // warning, and "de" goes on to become "DE".
            country = RegionLookup::kDefaultCountry;
        } else if (country.size() != 2 || !std::isalpha(static_cast<unsigned char>(country[0])) ||
                   !std::isalpha(static_cast<unsigned char>(country[1]))) {
            engine::Log::Warning("region: \"" + country + "\" is no two-letter code; " +
                                 RegionLookup::kDefaultCountry + " answers");
            country = RegionLookup::kDefaultCountry;
        } else {
            for (char& c : country)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        Record::Write(kSdk, "CountryCode", {{"country", country}});
        return country;
    }
};

using Slot = StandInSlot<IRegionLookup, RegionLookupStandIn>;

}  // namespace

IRegionLookup& RegionLookup::Get() {
    return Slot::Get();
}

void RegionLookup::Use(IRegionLookup* lookup) {
    Slot::Use(lookup);
}

}  // namespace sdk
