/*
 * Converts C++ qualified names to dotted ones and cuts them down to the last part.
 */
#include "core/type_names.h"

namespace Lumoworks {

std::string DottedName(const std::string& cppName) {
    std::string out;
    out.reserve(cppName.size());
    for (size_t i = 0; i < cppName.size(); ++i) {
        // A matched pair becomes one dot, and the extra increment skips its second colon.
        if (cppName.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += cppName[i];
        }
    }
    return out;
}

std::string ShortName(const std::string& cppName) {
    std::string dotted = DottedName(cppName);
    // The search for the last dot starts at the first '<', so dots inside template arguments are
    // ignored: "A::Box<B::C>" gives "Box<B.C>".
    size_t template_start = dotted.find('<');
    size_t dot =
        dotted.rfind('.', template_start == std::string::npos ? std::string::npos : template_start);
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

}  // namespace Lumoworks
