/*
 * Judges one include at a time from path text alone: nothing here opens a file, and the one
 * question about the disk goes through the caller's `exists` callback. Resolve turns an include's
 * spelling into a path from the root, and BrokenRule takes such paths, cuts both down to their
 * folders and looks them up in a fixed table of rules. The table is a whitelist, so a folder that
 * no rule covers may include only itself. The first matching rule decides alone, which makes the
 * order of overlapping rules part of their meaning.
 */
#include "include_rules.h"

#include <sstream>
#include <vector>

namespace layers {

namespace {

// Single headers, opened to folders that may not use the rest of the header's folder. BrokenRule
// compares them whole with the included path, so each must be the full path from the root and end
// in ".h".
const std::string kFacade = "src/framework/lumo_framework.h";
const std::string kProgressEvent = "src/framework/progress_event.h";
// Only the bench rule names this one: bench/ may include it, while any other header of
// tests/support stays refused there.
const std::string kProcess = "tests/support/process.h";

// A folder pattern: segments, where "*" is any one folder, "**" (last) a folder and everything
// below it, and "<g>" any one mini-game, the same one throughout a rule. An allowed entry that
// ends in ".h" is one header.
struct Rule {
    // Matched against the includer's folder. Without a wildcard it covers that one folder and
    // nothing below it.
    std::string folder;
    // One matching entry is enough. An empty list still leaves a folder its own headers, since
    // BrokenRule accepts an include within one folder before it reads the rules.
    std::vector<std::string> allowed;
    // The answer BrokenRule gives, word for word. Nothing ties it to `allowed`, so the two have to
    // be changed together; the tree test compares the src/core text exactly.
    std::string text;
};

// The first rule whose folder matches the includer's folder applies. Tests may include what their
// folder under test may include, that folder, tests/support and the tests of the folders below;
// two integration suites may include more, each said in its rule.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"platform/engine/core", {}, "the engine's core includes no other engine area"},
        {"platform/engine/io",
         {"platform/engine/core"},
         "the engine's io includes only the engine's core"},
        {"platform/engine/render",
         {"platform/engine/core", "platform/engine/io"},
         "the engine's render includes only the engine's core and io"},
        {"platform/engine/ui",
         {"platform/engine/core", "platform/engine/io", "platform/engine/render"},
         "the engine's ui includes only the engine's core, io and render"},
        {"platform/**", {"platform/**"}, "platform/<area> includes only platform areas"},
        {"src/core", {"platform/**"}, "src/core includes only platform/"},
        {"src/flow",
         {"src/core", "platform/**", kFacade, kProgressEvent},
         "src/flow includes src/core, platform/, the facade and ProgressEvent"},
        {"src/presentation",
         {"src/flow", "src/core", "platform/**", kFacade},
         "src/presentation includes src/flow, src/core, platform/ and the facade"},
        {"src/minigames/<g>",
         {"src/presentation", "src/flow", "src/core", "platform/**", kFacade},
         "a mini-game includes src/presentation, src/flow, src/core, platform/ and the facade"},
        {"src/framework", {"platform/**"}, "the framework root includes only platform/"},
        {"src/framework/*",
         {"src/framework", "src/framework/*", "platform/**"},
         "a framework sub-folder includes the framework root, its siblings and platform/"},
        {"src/debug", {"src/**", "platform/**"}, "src/debug includes src/ and platform/"},
        {"content/minigames/<g>",
         {"content", "src/minigames/<g>", "src/presentation", "src/flow", "src/core",
          "src/framework/**", "platform/**"},
         "a mini-game's content includes the content root, its mini-game, the frameworks and "
         "platform/"},
        {"content",
         {"src/presentation", "src/flow", "src/core", "src/framework/**", "platform/**"},
         "the shared content includes the frameworks and platform/, no mini-game"},
        {"tools/clip_synth",
         {"platform/**"},
         "the clip synthesiser includes only platform/"},
        {"tools/minigames/<g>",
         {"tools", "src/minigames/<g>", "src/presentation", "src/flow", "src/core", "platform/**",
          kFacade},
         "a mini-game's bot strategy includes the bot, its mini-game, the game framework and "
         "platform/"},
        {"tools/settings_tool",
         {"src/framework", "platform/**"},
         "the settings tool includes the framework root (the settings record) and platform/"},
        {"tools",
         {"content", "src/presentation", "src/flow", "src/core", "src/framework/consent",
          "platform/**", kFacade},
         "the bot includes the shared content, the game framework, the publisher framework's "
         "consent popup (which it answers) and platform/, no mini-game"},
        {"app",
         {"tools/**", "content/**", "src/**", "platform/**"},
         "app/ includes tools/, content/, src/ and platform/"},
        {"bench",
         {"app", "tools/**", "content/**", "src/**", "platform/**", kProcess},
         "bench/ includes app/ (the game's list of mini-games), tools/, content/, src/, "
         "platform/ and the tests' way of running the game as a process"},
        {"tests/support",
         {"platform/**", kFacade},
         "tests/support includes platform/ and the facade"},
        {"tests/platform/**",
         {"platform/**", "tests/support"},
         "tests/platform includes platform/ and tests/support"},
        {"tests/core",
         {"src/core", "platform/**", "tests/support"},
         "tests/core includes src/core, platform/ and tests/support"},
        {"tests/flow",
         {"src/flow", "src/core", "platform/**", kFacade, kProgressEvent, "src/presentation",
          "tests/support", "tests/core"},
         "tests/flow includes what src/flow includes, src/flow, and src/presentation (scene loads "
         "and tutorials run on the real panels that implement flow's interfaces)"},
        {"tests/presentation",
         {"src/presentation", "src/flow", "src/core", "platform/**", kFacade, "tests/support",
          "tests/flow", "tests/core"},
         "tests/presentation includes what src/presentation includes, src/presentation and the "
         "tests of src/flow and src/core"},
        {"tests/minigames/<g>",
         {"src/minigames/<g>", "src/presentation", "src/flow", "src/core", "platform/**", kFacade,
          "content", "content/minigames/<g>", "tests/support", "tests/presentation", "tests/flow",
          "tests/minigames"},
         "a mini-game's tests include what the mini-game includes, the mini-game, its content, "
         "the tests of the game framework and what the mini-games' tests share"},
        {"tests/minigames",
         {"src/presentation", "src/flow", "src/core", "platform/**", kFacade, "content",
          "tests/support"},
         "what the mini-games' tests share includes the game framework and the shared content, "
         "no mini-game"},
        {"tests/framework",
         {"src/framework/**", "platform/**", "tests/support", "tests/framework/*"},
         "tests/framework includes the framework (the root's popups are built with the "
         "sub-folders' services), platform/ and their tests"},
        {"tests/framework/*",
         {"src/framework", "src/framework/*", "platform/**", "tests/support", "tests/framework/*"},
         "a framework sub-folder's tests include what the sub-folder includes, the sub-folder "
         "and its siblings' tests"},
        {"tests/app",
         {"app", "tools/**", "content/**", "src/**", "platform/**", "tests/support"},
         "tests/app includes what app/ includes, app/ and tests/support"},
        {"tests/e2e",
         {"app", "tools/**", "content/**", "src/**", "platform/**", "tests/support"},
         "tests/e2e includes app/ (the game's list of mini-games), tools/, content/, src/, "
         "platform/ and tests/support"},
        {"tests/fuzz",
         {"app", "content/**", "src/**", "platform/**"},
         "tests/fuzz includes app/ (the game's list of mini-games), content/, src/ and platform/"},
        {"tests/kill/**",
         {"src/core", "platform/**", "tests/support", "tests/kill"},
         "tests/kill includes src/core, platform/, tests/support and its own folder"},
        {"tests/soak",
         {"app", "tools/**", "content/**", "src/**", "platform/**", "tests/support", "tests/e2e"},
         "the soak includes what the whole-game tests include, and their live counts"},
        {"tests/layers", {}, "the include checker's tests include only their own folder"},
    };
    return rules;
}

// "src/flow" gives "src" and "flow". An empty path gives no parts at all, which is why a file in
// the root matches no rule.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        parts.push_back(part);
    return parts;
}

// "src/core/lumo.h" gives "src/core"; a name without a slash lies in the root and gives an empty
// string.
std::string FolderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test has to come first: for a text shorter than `end` the unsigned subtraction
    // would wrap round, and compare throws on a start past the text's end.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the folder matches the pattern; "<g>" binds the mini-game when unbound, else must equal
// it.
bool Matches(const std::string& pattern, const std::string& folder, std::string& game) {
    // Comparing whole segments keeps "src/core" from matching a folder such as "src/core_extra",
    // which a plain prefix test would accept.
    auto want = Split(pattern);
    auto have = Split(folder);
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "**") return i + 1 == want.size();
        if (i >= have.size()) return false;
        if (want[i] == "*") continue;
        if (want[i] == "<g>") {
            // The binding goes back to the caller: "src/minigames/<g>" against
            // "src/minigames/bump" sets `game` to "bump", and "content/minigames/<g>" then refuses
            // "content/minigames/zoom_out". It stays set even when the match fails later, as for
            // "src/minigames/bump/ui".
            if (game.empty())
                game = have[i];
            else if (game != have[i])
                return false;
            continue;
        }
        if (want[i] != have[i]) return false;
    }
    // Refuses a folder deeper than the pattern: "src/framework" has two segments and
    // "src/framework/ads" three, so the root's rule does not reach its sub-folders.
    return want.size() == have.size();
}

// The mini-game a path belongs to: the folder after "minigames", if any.
std::string MiniGameOf(const std::string& path) {
    auto parts = Split(FolderOf(path));
    // Stops one short because the part after is read too. A file directly in "tests/minigames" has
    // no such part, so it belongs to no game.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "minigames") return parts[i + 1];
    return {};
}

}  // namespace

std::optional<std::string> Resolve(const std::string& includer, const std::string& spelling,
                                   const FileExists& exists) {
    std::string folder = FolderOf(includer);
    // The order settles which file wins when several fit: a "core/x.h" present under both src/ and
    // tests/ gives the one in src/.
    for (const std::string& base : {folder, std::string(), std::string("src"),
                                    std::string("platform"), std::string("tests")}) {
        // The empty base is the root; joining it with a slash would give "/app/b.h", which is not
        // a path from the root.
        std::string candidate = base.empty() ? spelling : base + "/" + spelling;
        if (exists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> BrokenRule(const std::string& includer, const std::string& included) {
    const std::string from = FolderOf(includer);
    const std::string to = FolderOf(included);
    // Has to precede the rules, since lists such as that of src/core do not name their own folder.
    if (from == to) return std::nullopt;
    const std::string ownGame = MiniGameOf(includer);
    const std::string otherGame = MiniGameOf(included);
    // Both sides must belong to a game: app/ has none, so its include of content/minigames/bump
    // goes on to the rules. Asked first, so that the answer names this ban and not the includer's
    // general rule.
    if (!ownGame.empty() && !otherGame.empty() && ownGame != otherGame)
        return "a mini-game never includes another mini-game";
    for (const Rule& rule : Rules()) {
        // Fresh for each rule, since a failed match can leave a game behind.
        std::string game;
        if (!Matches(rule.folder, from, game)) continue;
        for (const std::string& allowed : rule.allowed) {
            // A copy for each entry, so that a game bound by one entry cannot narrow the entries
            // after it.
            std::string bound = game;
            // A ".h" entry is compared with the file itself, any other entry with the file's
            // folder. For src/flow, progress_event.h therefore passes, while lumo_log.h from the
            // same folder does not.
            if (EndsWith(allowed, ".h") ? allowed == included : Matches(allowed, to, bound))
                return std::nullopt;
        }
        return rule.text;
    }
    // A new top-level folder ends here until it gets a rule: "scripts/a.cpp" gives "no include
    // rule covers scripts".
    return "no include rule covers " + from;
}

}  // namespace layers
