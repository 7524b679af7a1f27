#pragma once
// Reads every `#include "..."` of the project's folders and checks it against the include rules.

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
    std::string file;  // from the root
    int line = 0;
    std::string include;  // as spelt
    std::string rule;
};

// The includes of the .h and .cpp files under platform/, src/, content/, app/, tools/, tests/
// and bench/ that break a rule, by file and line.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

// "file:line: #include "x" breaks: rule".
std::string Describe(const Violation& violation);

}  // namespace layers
