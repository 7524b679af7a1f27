// The mediation SDK's impression data, read into the analytics service's impression record.

#include <string_view>

#include "framework/analytics/impression_object.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshWorld world;
    using Impression = Lumoworks::Framework::Analytics::LumoAnalytics::ImpressionObject;
    Impression::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
