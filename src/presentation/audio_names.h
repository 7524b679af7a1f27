#pragma once
// Names of sounds and music tracks: compared after trimming white space at both ends, and offered
// to the editor as "Class/Constant" entries.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumoworks {

std::string TrimmedName(std::string_view name);

// One class of name constants: its name and its constants (name, value).
struct NameClass {
    std::string className;
    std::vector<std::pair<std::string, std::string>> constants;
};

// For every constant of every class: the label class name + "/" + constant name, and the value.
std::vector<std::pair<std::string, std::string>> NameEntries(const std::vector<NameClass>& classes);

}  // namespace Lumoworks
