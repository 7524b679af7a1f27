#pragma once
// Made-up identifiers for the stand-ins (device ids, instance ids, push tokens): lowercase hex
// from the stand-ins' seeded generator, so a scripted session gives the same ids every run.

#include <string>

namespace sdk {

// hexDigits digits drawn from a generator seeded with the script's seed and the name.
std::string GeneratedId(const std::string& name, int hexDigits);

}  // namespace sdk
