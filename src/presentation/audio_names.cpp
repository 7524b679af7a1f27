/*
 * Trims sound names and flattens classes of name constants into labelled pairs, keeping their
 * order.
 */
#include "presentation/audio_names.h"

#include <cctype>

namespace Lumoworks {

std::string TrimmedName(std::string_view name) {
    // std::isspace is undefined for negative values other than EOF, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // front() needs a character, so emptiness is tested first; an all-blank name becomes empty.
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

std::vector<std::pair<std::string, std::string>> NameEntries(
    const std::vector<NameClass>& classes) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& c : classes)
        for (const auto& [constant, value] : c.constants)
            entries.emplace_back(c.className + "/" + constant, value);
    return entries;
}

}  // namespace Lumoworks
