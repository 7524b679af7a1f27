/*
 * Draws hex digits one by one from a generator seeded by name; a count of zero gives empty text.
 */
#include "sdk/generated_id.h"

#include "sdk/rng.h"

namespace sdk {

std::string GeneratedId(const std::string& name, int hexDigits) {
    static const char* digits = "0123456789abcdef";
    Rng rng(name);
    std::string id;
    for (int i = 0; i < hexDigits; ++i)
        id += digits[rng.Range(0, 16)];
    return id;
}

}  // namespace sdk
