/*
 * Walks a fixed set of folders under a root, picks the quoted includes out of their source files
 * and reports those that break a rule. The paths are made relative to the root before they are
 * checked, so the rules see the same spelling wherever the tree lies. CheckTree passes an include
 * through Resolve and then BrokenRule, and Describe turns one result into a line of text.
 */
#include "include_scan.h"

#include <algorithm>
#include <fstream>
#include <regex>

#include "include_rules.h"

namespace layers {

namespace {

const char* const kFolders[] = {"platform", "src", "content", "app", "tools", "tests", "bench"};

std::vector<std::string> SourceFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const char* folder : kFolders) {
        // A missing folder is skipped here because the recursive iterator would throw on it.
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting keeps reports comparable between runs.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<Violation> CheckTree(const std::filesystem::path& root) {
    // The anchor at the line start leaves out includes behind //, and the quotes leave out
    // angle-bracket ones.
    static const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    const FileExists exists = [&root](const std::string& path) {
        return std::filesystem::is_regular_file(root / path);
    };
    std::vector<Violation> violations;
    for (const std::string& file : SourceFiles(root)) {
        std::ifstream in(root / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string spelling = match[1];
            const auto included = Resolve(file, spelling, exists);
            // An include that Resolve cannot place breaks no rule.
            if (!included) continue;
            if (auto rule = BrokenRule(file, *included))
                violations.push_back({file, number, spelling, *rule});
        }
    }
    return violations;
}

std::string Describe(const Violation& violation) {
    return violation.file + ":" + std::to_string(violation.line) + ": #include \"" +
           violation.include + "\" breaks: " + violation.rule;
}

}  // namespace layers
