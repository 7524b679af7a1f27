#pragma once
// The device's country or region, as a two-letter upper-case code. Answered at once, as the
// phones do.
//
// Script section "region":
//   "country"   string  the device's region (default "US"); a value that is not two letters is
//                       logged and the default answers
//
// Recorded calls (sdk "region"): CountryCode {country}.

#include <string>

namespace sdk {

class IRegionLookup {
  public:
    virtual ~IRegionLookup() = default;
    virtual std::string CountryCode() = 0;
};

class RegionLookup {
  public:
    static constexpr const char* kDefaultCountry = "US";

    // The one in use: the stand-in, or the one given to Use().
    static IRegionLookup& Get();
    // Puts another implementation in place until the next world reset (nothing: the stand-in).
    static void Use(IRegionLookup* lookup);
};

}  // namespace sdk
