// The include checker itself: its rules on single includes, and a planted bad include in a small
// tree written to a temporary folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "include_rules.h"
#include "include_scan.h"

namespace {

// One include and the verdict expected for it. The paths are only text to BrokenRule, so the files
// need not exist and names such as "a.cpp" and "b.h" are arbitrary; the header's own name matters
// just where a rule lists a single header.
struct IncludeCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* includer;
    const char* included;
    // True when BrokenRule should return nothing.
    bool allowed;
};

// Needs no state of its own: GetParam() hands over the case, and each case runs as a separate
// test, so one failure does not hide the others.
class BrokenRuleTest : public ::testing::TestWithParam<IncludeCase> {};

// Only the verdict is compared, not the text of the broken rule. A refused case passes whether the
// includer's rule, the ban between mini-games or the lack of a rule refused it; the wording is
// looked at in CheckTreeTest.
TEST_P(BrokenRuleTest, JudgesTheIncludeByTheIncludersFolder) {
    const IncludeCase& c = GetParam();
    // BrokenRule returns what is broken, so an empty optional means allowed, and the negation
    // brings it to the same sense as `allowed`.
    EXPECT_EQ(!layers::BrokenRule(c.includer, c.included).has_value(), c.allowed)
        << c.includer << " -> " << c.included;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenRuleTest,
    ::testing::Values(
        IncludeCase{"PlatformAreaUsesTheEngine", "platform/tween/a.cpp", "platform/engine/core/b.h",
                    true},
        IncludeCase{"EngineUiUsesTheEngineCore", "platform/engine/ui/a.cpp",
                    "platform/engine/core/b.h", true},
        IncludeCase{"EngineCoreKnowsNoOtherEngineArea", "platform/engine/core/a.cpp",
                    "platform/engine/ui/b.h", false},
        IncludeCase{"EngineKnowsNoOtherPlatformArea", "platform/engine/render/a.cpp",
                    "platform/tasks/b.h", false},
        IncludeCase{"AnEngineTestUsesThePlatform", "tests/platform/engine/core/a.cpp",
                    "platform/tasks/b.h", true},
        IncludeCase{"PlatformKnowsNoGame", "platform/engine/core/a.cpp", "src/core/b.h", false},
        IncludeCase{"PlatformKnowsNoContent", "platform/engine/core/a.cpp", "content/b.h", false},
        IncludeCase{"CoreUsesPlatform", "src/core/a.h", "platform/tasks/b.h", true},
        IncludeCase{"CoreDoesNotUseFlow", "src/core/a.h", "src/flow/b.h", false},
        IncludeCase{"FlowUsesTheFacade", "src/flow/a.cpp", "src/framework/lumo_framework.h", true},
        IncludeCase{"FlowUsesProgressEvent", "src/flow/a.cpp", "src/framework/progress_event.h",
                    true},
        IncludeCase{"FlowDoesNotUseTheFrameworksOtherHeaders", "src/flow/a.cpp",
                    "src/framework/lumo_log.h", false},
        IncludeCase{"FlowDoesNotUsePresentation", "src/flow/a.h", "src/presentation/b.h", false},
        IncludeCase{"PresentationUsesFlow", "src/presentation/a.h", "src/flow/b.h", true},
        IncludeCase{"PresentationDoesNotUseProgressEvent", "src/presentation/a.h",
                    "src/framework/progress_event.h", false},
        IncludeCase{"MiniGameUsesPresentation", "src/minigames/bump/a.h", "src/presentation/b.h",
                    true},
        IncludeCase{"MiniGameDoesNotUseAnother", "src/minigames/bump/a.h",
                    "src/minigames/zoom_out/b.h", false},
        IncludeCase{"MiniGameDoesNotUseAFrameworkSubFolder", "src/minigames/bump/a.h",
                    "src/framework/ads/b.h", false},
        IncludeCase{"FrameworkRootDoesNotUseItsSubFolders", "src/framework/a.cpp",
                    "src/framework/analytics/b.h", false},
        IncludeCase{"FrameworkSubFolderUsesTheRoot", "src/framework/ads/a.h", "src/framework/b.h",
                    true},
        IncludeCase{"FrameworkSubFolderUsesASibling", "src/framework/ads/a.h",
                    "src/framework/analytics/b.h", true},
        IncludeCase{"FrameworkDoesNotUseTheGameFramework", "src/framework/ads/a.h", "src/core/b.h",
                    false},
        IncludeCase{"SrcDoesNotUseContent", "src/presentation/a.cpp", "content/b.h", false},
        IncludeCase{"SrcDoesNotUseTools", "src/flow/a.cpp", "tools/b.h", false},
        IncludeCase{"DebugUsesAnyOfSrc", "src/debug/a.cpp", "src/framework/ads/b.h", true},
        IncludeCase{"SharedContentDoesNotUseAMiniGame", "content/a.cpp", "src/minigames/bump/b.h",
                    false},
        IncludeCase{"SharedContentDoesNotUseAMiniGamesContent", "content/a.cpp",
                    "content/minigames/bump/b.h", false},
        IncludeCase{"MiniGameContentUsesItsOwnGame", "content/minigames/bump/a.cpp",
                    "src/minigames/bump/b.h", true},
        IncludeCase{"MiniGameContentUsesTheContentRoot", "content/minigames/bump/a.cpp",
                    "content/b.h", true},
        IncludeCase{"MiniGameContentDoesNotUseAnotherGame", "content/minigames/bump/a.cpp",
                    "src/minigames/zoom_out/b.h", false},
        IncludeCase{"MiniGameContentDoesNotUseAnotherGamesContent", "content/minigames/bump/a.cpp",
                    "content/minigames/zoom_out/b.h", false},
        IncludeCase{"ContentDoesNotUseTools", "content/a.cpp", "tools/b.h", false},
        IncludeCase{"AppUsesTools", "app/a.cpp", "tools/b.h", true},
        IncludeCase{"AppListsEachMiniGamesContent", "app/a.cpp", "content/minigames/bump/b.h",
                    true},
        IncludeCase{"TheBotDoesNotUseAMiniGame", "tools/a.cpp", "src/minigames/bump/b.h", false},
        IncludeCase{"TheBotUsesTheConsentPopup", "tools/a.cpp", "src/framework/consent/b.h",
                    true},
        IncludeCase{"TheBotDoesNotUseTheFrameworksServices", "tools/a.cpp",
                    "src/framework/ads/b.h", false},
        IncludeCase{"TheSettingsToolUsesTheSettingsRecord", "tools/settings_tool/a.cpp",
                    "src/framework/b.h", true},
        IncludeCase{"TheSettingsToolDoesNotUseTheFrameworksServices",
                    "tools/settings_tool/a.cpp", "src/framework/ads/b.h", false},
        IncludeCase{"TheSettingsToolDoesNotUseTheGame", "tools/settings_tool/a.cpp",
                    "src/flow/b.h", false},
        IncludeCase{"AStrategyUsesItsOwnGame", "tools/minigames/bump/a.cpp",
                    "src/minigames/bump/b.h", true},
        IncludeCase{"AStrategyDoesNotUseAnotherGame", "tools/minigames/bump/a.cpp",
                    "src/minigames/zoom_out/b.h", false},
        IncludeCase{"TheWholeGameTestsUseTheListOfMiniGames", "tests/e2e/a.cpp", "app/mini_games.h",
                    true},
        IncludeCase{"NothingUsesTests", "app/a.cpp", "tests/support/b.h", false},
        IncludeCase{"TheBenchRunsTheGameAsTheTestsDo", "bench/a.cpp", "tests/support/process.h",
                    true},
        IncludeCase{"TheBenchUsesNoOtherTestSupport", "bench/a.cpp", "tests/support/b.h", false},
        IncludeCase{"TheAppsTestsUseTheApp", "tests/app/a.cpp", "app/b.h", true},
        IncludeCase{"ATestUsesWhatItsFolderUses", "tests/core/a.cpp", "platform/engine/core/b.h",
                    true},
        IncludeCase{"ATestUsesItsFolder", "tests/core/a.cpp", "src/core/b.h", true},
        IncludeCase{"ATestUsesTheSupport", "tests/core/a.cpp", "tests/support/b.h", true},
        IncludeCase{"ATestDoesNotUseAHigherLayer", "tests/core/a.cpp", "src/flow/b.h", false},
        IncludeCase{"ATestUsesTheFixturesOfALowerLayer", "tests/presentation/a.cpp",
                    "tests/flow/b.h", true},
        IncludeCase{"ATestDoesNotUseTheFixturesOfAHigherLayer", "tests/flow/a.cpp",
                    "tests/presentation/b.h", false},
        IncludeCase{"AMiniGamesTestUsesItsContent", "tests/minigames/bump/a.cpp",
                    "content/minigames/bump/b.h", true},
        IncludeCase{"AMiniGamesTestDoesNotUseAnotherGamesContent", "tests/minigames/bump/a.cpp",
                    "content/minigames/zoom_out/b.h", false},
        IncludeCase{"AMiniGamesTestUsesWhatTheMiniGamesTestsShare",
                    "tests/minigames/bump/a.cpp", "tests/minigames/b.h", true},
        IncludeCase{"WhatTheMiniGamesTestsShareUsesNoMiniGame", "tests/minigames/a.h",
                    "src/minigames/bump/b.h", false},
        IncludeCase{"AnUncoveredFolderIsReported", "scripts/a.cpp", "platform/engine/b.h", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each expectation hits a different step of the search order, so moving or dropping one of the
// bases makes at least one of them fail.
TEST(ResolveTest, LooksInTheIncludersFolderThenInTheIncludeRoots) {
    // Stands in for the disk: Resolve learns of files only through the callback, so a set of paths
    // is enough.
    const std::set<std::string> files = {"src/flow/level.h", "platform/engine/core/world.h",
                                         "tests/flow/level_fixture.h", "content/scenes.h",
                                         "tests/platform/recorder.h"};
    // Captures `files` by reference, which holds because both live until the test ends.
    const layers::FileExists exists = [&](const std::string& path) {
        return files.count(path) > 0;
    };
    // Tries src/core/flow/level.h, then flow/level.h in the root, and finds the file under src/.
    EXPECT_EQ(layers::Resolve("src/core/a.h", "flow/level.h", exists), "src/flow/level.h");
    // Found one step later, under platform/, after the includer's folder, the root and src/ have
    // missed.
    EXPECT_EQ(layers::Resolve("src/core/a.h", "engine/core/world.h", exists),
              "platform/engine/core/world.h");
    // tests/ is the last base, so the four others miss first, among them src/flow/level_fixture.h.
    EXPECT_EQ(layers::Resolve("tests/presentation/a.cpp", "flow/level_fixture.h", exists),
              "tests/flow/level_fixture.h");
    // app/content/scenes.h does not exist, so the root comes next and the spelling itself is the
    // path.
    EXPECT_EQ(layers::Resolve("app/main.cpp", "content/scenes.h", exists), "content/scenes.h");
    // Only the includer's own folder can find this one, since no include root holds a recorder.h
    // directly.
    EXPECT_EQ(layers::Resolve("tests/platform/a.cpp", "recorder.h", exists),
              "tests/platform/recorder.h");
    // All the bases miss, and the result is empty rather than an error: the header belongs to a
    // library, not to the tree.
    EXPECT_EQ(layers::Resolve("src/core/a.h", "fmt/format.h", exists), std::nullopt);
}

// Gives each test a small source tree of its own on the real disk, as CheckTree is handed a folder
// and not a callback.
class CheckTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be a string that can be changed, because mkdtemp writes the final name over the
        // six X characters in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "layers_XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running, so no test writes its files
        // under an unset `root`.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    // GoogleTest also calls this after a failed assertion in the test body, so a failing test does
    // not leave its tree behind.
    void TearDown() override { std::filesystem::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        // An output stream creates the file but not its folders. Folders that are already there
        // are no error, so several files can go into one.
        std::filesystem::create_directories((root / path).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before CheckTree reads it.
        std::ofstream(root / path) << text;
    }

    // The tree's root; the paths given to Write are relative to it, like the paths in the rules.
    std::filesystem::path root;
};

TEST_F(CheckTreeTest, NamesEachOffendingLineWithTheRuleItBreaks) {
    Write("platform/engine/core/world.h", "#pragma once\n");
    Write("src/flow/level.h", "#pragma once\n#include \"engine/world.h\"\n");
    // The offending include is the fourth line of this text, the number expected below.
    Write("src/core/lumo.h",
          "#pragma once\n#include <vector>\n#include \"engine/world.h\"\n#include "
          "\"flow/level.h\"\n");
    // The first include stays within src/core and is allowed. The second has blanks before and
    // after the "#", which the preprocessor accepts, so the scan has to recognise it too.
    Write("src/core/lumo.cpp", "#include \"core/lumo.h\"\n  #  include \"flow/level.h\"\n");

    const auto violations = layers::CheckTree(root);
    // Fatal on purpose: with fewer than two violations the indexing below would read past the end.
    ASSERT_EQ(violations.size(), 2u);
    // Pins the whole message: file, line, the include in its plain form without the planted
    // blanks, then the rule's text. The .cpp comes first although the .h was written earlier, so
    // the order does not follow that of writing.
    EXPECT_EQ(layers::Describe(violations[0]),
              "src/core/lumo.cpp:2: #include \"flow/level.h\" breaks: src/core includes only "
              "platform/");
    EXPECT_EQ(violations[1].file, "src/core/lumo.h");
    EXPECT_EQ(violations[1].line, 4);
    // The include as spelled in the source, not the path src/flow/level.h that it resolves to.
    EXPECT_EQ(violations[1].include, "flow/level.h");
}

// The counterpart of the test above: a check that reported every include would pass there on the
// planted lines but fail here.
TEST_F(CheckTreeTest, AKeptTreeHasNoViolation) {
    Write("platform/engine/core/world.h", "#pragma once\n");
    Write("src/core/lumo.h",
          "#pragma once\n#include \"engine/world.h\"\n#include \"lumo_settings.h\"\n");
    // Lies beside its includer, so the bare name resolves in the includer's folder and the include
    // stays within src/core, which needs no entry in the rules.
    Write("src/core/lumo_settings.h", "#pragma once\n");
    EXPECT_TRUE(layers::CheckTree(root).empty());
}

}  // namespace
