#pragma once
// Who may include whom: each folder's include rule, and the judgement of one include.

#include <functional>
#include <optional>
#include <string>

namespace layers {

// Whether a file exists at that path from the root of the tree.
using FileExists = std::function<bool(const std::string& path)>;

// The file (its path from the root) that `#include "spelling"` in the file `includer` names:
// the includer's folder first, then the include roots (the root, src/, platform/, tests/).
// Nothing when it names none of the tree's files (a Debian library's header).
std::optional<std::string> Resolve(const std::string& includer, const std::string& spelling,
                                   const FileExists& exists);

// The rule that `includer` breaks by including `included` (both paths from the root), or
// nothing when the include is allowed.
std::optional<std::string> BrokenRule(const std::string& includer, const std::string& included);

}  // namespace layers
