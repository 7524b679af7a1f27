#include <gtest/gtest.h>

#include "core/save_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "flow/level_fixture.h"
#include "flow/level_service.h"
#include "framework/lumo_framework.h"
#include "support/world_fixture.h"

namespace {

using flowtest::MakeLevel;
using flowtest::MakeLevelService;
using flowtest::MakeSetup;
using flowtest::RecordingLevelController;
using Lumoworks::LevelSystem::LevelService;
using Lumoworks::SaveSystem::SaveService;

class LevelServiceTest : public testsupport::WorldTest {
  protected:
    // The id of the level chosen for each saved number, each by a fresh level service.
    std::vector<std::string> ChosenFor(
        const std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup>& setup, int from, int to) {
        // Both ends of the range are included, so 0 to 4 gives five ids; a service that chose
        // nothing adds "none" and keeps the positions aligned.
        std::vector<std::string> ids;
        for (int n = from; n <= to; ++n) {
            SaveService::Set<int32_t>(LevelService::kLevelNumberKey, n);
            auto* service = MakeLevelService(setup);
            ids.push_back(service->CurrentLevel() ? service->CurrentLevel()->ID() : "none");
            // The old service has to be gone before the next number is tried; the step after
            // Destroy lets the removal take effect.
            engine::Destroy(service->gameObject());
            engine::World::Step();
        }
        return ids;
    }
};

// The list holds three levels, so numbers 3 and 4 lie past its end and C, the one repeatable
// level, fills both.
TEST_F(LevelServiceTest, AfterTheLastLevelOnlyRepeatableLevelsPlay) {
    auto setup = MakeSetup({MakeLevel("A"), MakeLevel("B"), MakeLevel("C", true)});
    EXPECT_EQ(ChosenFor(setup, 0, 4), (std::vector<std::string>{"A", "B", "C", "C", "C"}));
}

// With two levels the index is the number modulo 2: number 2 is A again, 3 is B and 4 is A.
TEST_F(LevelServiceTest, WithoutRepeatableLevelsTheWholeListCycles) {
    auto setup = MakeSetup({MakeLevel("A"), MakeLevel("B")});
    EXPECT_EQ(ChosenFor(setup, 0, 4), (std::vector<std::string>{"A", "B", "A", "B", "A"}));
}

// Numbers 0 to 4 play the five levels once. After that the four repeatable ones come in blocks of
// four, so 5 to 8 is block 0 and 9 to 12 is block 1.
TEST_F(LevelServiceTest, RepeatBlocksAreSeededShufflesOfEachHalfAndRestoreTheGenerator) {
    auto setup = MakeSetup({MakeLevel("X"), MakeLevel("P", true), MakeLevel("Q", true),
                            MakeLevel("S", true), MakeLevel("T", true)});
    // Starts from a known generator state, so the comparison below shows whether choosing levels
    // left it disturbed.
    engine::Random::InitState(99);
    auto before = engine::Random::GetState();
    auto block0 = ChosenFor(setup, 5, 8);
    EXPECT_EQ(engine::Random::GetState(), before) << "the choice restores the generator";
    EXPECT_EQ(ChosenFor(setup, 5, 8), block0) << "the same order on every run";

    // Multisets ignore order: P and Q must fill the first two places and S and T the last two,
    // whichever way each pair was shuffled.
    std::multiset<std::string> firstHalf(block0.begin(), block0.begin() + 2);
    std::multiset<std::string> secondHalf(block0.begin() + 2, block0.end());
    EXPECT_EQ(firstHalf, (std::multiset<std::string>{"P", "Q"}));
    EXPECT_EQ(secondHalf, (std::multiset<std::string>{"S", "T"}));

    // Block k = 1 uses the seed 1 * 17 + 23454: rebuild its order by hand.
    auto ids = ChosenFor(setup, 9, 12);
    // The seed comes to 23471. It is set once, after ChosenFor has run, and both halves draw from
    // the one sequence, so the first half must be shuffled before the second.
    engine::Random::InitState(1 * 17 + 23454);
    std::vector<std::string> first{"P", "Q"}, second{"S", "T"};
    for (auto* half : {&first, &second})
        for (int n = 2; n > 1;) {
            // For a pair, j is 0 or 1. Once n has dropped to 1, a 0 swaps the two ids and a 1
            // leaves them as they are.
            int j = engine::Random::Range(0, n);
            --n;
            std::swap((*half)[j], (*half)[n]);
        }
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(ids, first);
}

TEST_F(LevelServiceTest, NegativeSavedNumberReadsAsZero) {
    SaveService::Set<int32_t>(LevelService::kLevelNumberKey, -3);
    auto* service = MakeLevelService(MakeSetup({MakeLevel("A"), MakeLevel("B")}));
    EXPECT_EQ(service->CurrentLevelNumber(), 0);
    EXPECT_EQ(service->CurrentLevel()->ID(), "A");
}

TEST_F(LevelServiceTest, TheControllerReceivesTheLevelAndLoadsIt) {
    auto* service = MakeLevelService(MakeSetup({MakeLevel("A")}));
    auto* controller = service->GetComponentInChildren<RecordingLevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(service->GetController<RecordingLevelController>(), controller);
    // This compares pointers, so the controller must hold the very level the service chose, not an
    // equal copy.
    EXPECT_EQ(controller->initialized, service->CurrentLevel());
    EXPECT_EQ(controller->loads, 1);
    // The recording LoadLevel only counts, and that call alone does not make the level ready.
    EXPECT_FALSE(service->IsLevelReady());
}

TEST_F(LevelServiceTest, TwoControllersAreRefusedAndNothingLoads) {
    // The capture has to exist before the service is made, because the message is logged during
    // waking.
    engine::LogCapture log;
    auto* service = MakeLevelService(MakeSetup({MakeLevel("A")}), 2);
    EXPECT_EQ(log.Count("There are more than one level controller! Leave only one level "
                        "controller on LevelService."),
              1);
    for (auto* c : service->GetComponentsInChildren<RecordingLevelController>())
        EXPECT_EQ(c->loads, 0);
}

TEST_F(LevelServiceTest, NoControllerIsAnError) {
    engine::LogCapture log;
    MakeLevelService(MakeSetup({MakeLevel("A")}), 0);
    EXPECT_EQ(log.Count("There are no level controllers!"), 1);
}

TEST_F(LevelServiceTest, MissingSetupAndEmptySetsAreLoggedAndChooseNothing) {
    struct Case {
        std::shared_ptr<Lumoworks::LevelSystem::DynamicLevelSetup> setup;
        const char* line;
    };
    for (const Case& c : {Case{nullptr, "Dynamic Level Setup object is missing!"},
                          Case{MakeSetup({}), "Level set is empty!"}}) {
        // A new capture for each case keeps the exact counts of one apart from the other.
        engine::LogCapture log;
        auto* service = MakeLevelService(c.setup);
        EXPECT_EQ(log.Count(c.line), 1);
        // Both causes end in this second message as well, since neither yields a set to choose
        // from.
        EXPECT_EQ(log.Count("Level set is null!"), 1);
        EXPECT_EQ(service->CurrentLevel(), nullptr);
        EXPECT_EQ(service->GetComponentInChildren<RecordingLevelController>()->loads, 0);
        engine::Destroy(service->gameObject());
        engine::World::Step();
    }
}

TEST_F(LevelServiceTest, RemoteListPicksPoolLevelsInItsOrder) {
    auto setup = MakeSetup({MakeLevel("a"), MakeLevel("b"), MakeLevel("c")});
    LumoFramework::Settings().activeGameSetup = R"([{"id":"c"},{"id":"a"}])";
    engine::LogCapture log;
    auto* service = MakeLevelService(setup);
    auto* set = service->CurrentLevelSet();
    ASSERT_NE(set, nullptr);
    // The id is "generated_" plus the level ids joined by "-" in the list's order, so c comes
    // before a although the pool has them the other way round.
    EXPECT_EQ(set->ID(), "generated_c-a");
    EXPECT_EQ(log.Count("Active level set is generated_c-a"), 1);
    EXPECT_EQ(service->CurrentLevel()->ID(), "c");
}

TEST_F(LevelServiceTest, DuplicateUnknownAndEmptyIdsAreSkipped) {
    auto setup = MakeSetup({MakeLevel("a"), MakeLevel("b")});
    // Of the four entries only the first adds a level: the second repeats b, x is not in the pool
    // and the last id is empty.
    LumoFramework::Settings().activeGameSetup = R"([{"id":"b"},{"id":"b"},{"id":"x"},{"id":""}])";
    auto* service = MakeLevelService(setup);
    auto* set = service->CurrentLevelSet();
    ASSERT_EQ(set->Levels().size(), 1u);
    EXPECT_EQ(set->ID(), "generated_b");
}

TEST_F(LevelServiceTest, BadListsFallBack) {
    struct Case {
        std::string json;
        std::vector<std::string> lines;
    };
    const std::string notValid =
        "Specified string is not a valid JSON string that defines a level set, switching to "
        "fallback level set.";
    for (const Case& c :
         {Case{"{\"id\":\"a\"}", {notValid}}, Case{"\"default\"", {notValid}},
          Case{"[]", {"Deserialized list is empty, switching to fallback level set."}},
          Case{R"([{"id":"zzz"}])",
               {"There are no levels with IDs that matches the JSON definition. Switching to "
                "fallback level set."}}}) {
        engine::World::Reset();
        LumoFramework::Settings().activeGameSetup = c.json;
        auto setup = MakeSetup({MakeLevel("a"), MakeLevel("b")});
        engine::LogCapture log;
        auto* service = MakeLevelService(setup);
        ASSERT_NE(service->CurrentLevelSet(), nullptr) << c.json;
        EXPECT_EQ(service->CurrentLevelSet()->ID(), "fallback") << c.json;
        for (const auto& line : c.lines)
            EXPECT_GE(log.Count(line), 1) << c.json << ": " << line;
    }
}

TEST_F(LevelServiceTest, NoListOrTheDefaultPlaysTheFallbackWithoutWarnings) {
    for (const char* json : {"", "default"}) {
        engine::World::Reset();
        LumoFramework::Settings().activeGameSetup = json;
        auto setup = MakeSetup({MakeLevel("a"), MakeLevel("b")});
        engine::LogCapture log;
        auto* service = MakeLevelService(setup);
        ASSERT_NE(service->CurrentLevelSet(), nullptr) << json;
        EXPECT_EQ(service->CurrentLevelSet()->ID(), "fallback") << json;
        EXPECT_GE(log.Count(engine::LogLevel::Info, "No level list is set"), 1) << json;
        // The fixture's game scene has no scene service, which is not the level set's business.
        for (const auto& entry : log.Entries())
            if (entry.message.find("There is no service like") == std::string::npos)
                EXPECT_EQ(entry.level, engine::LogLevel::Info) << json << ": " << entry.message;
    }
}

TEST_F(LevelServiceTest, EmptyPoolUsesTheFallbackWhateverTheList) {
    auto setup = MakeSetup({MakeLevel("a")});
    // The fallback set still holds a, but ids from the list are looked up in the pool, so the
    // valid list cannot be used.
    setup->levelPool.clear();
    LumoFramework::Settings().activeGameSetup = R"([{"id":"a"}])";
    engine::LogCapture log;
    auto* service = MakeLevelService(setup);
    EXPECT_GE(log.Count("Level dictionary is empty. Using Fallback level list."), 1);
    EXPECT_EQ(service->CurrentLevelSet()->ID(), "fallback");
}

TEST_F(LevelServiceTest, NullPoolEntriesAreSkipped) {
    auto setup = MakeSetup({MakeLevel("a"), MakeLevel("b")});
    // The null goes in front, so a walk through the pool meets it before reaching b.
    setup->levelPool.insert(setup->levelPool.begin(), nullptr);
    LumoFramework::Settings().activeGameSetup = R"([{"id":"b"}])";
    auto* service = MakeLevelService(setup);
    EXPECT_EQ(service->CurrentLevelSet()->ID(), "generated_b");
}

TEST_F(LevelServiceTest, SetLevelIdMovesTheNumberOnlyForAKnownId) {
    auto* service = MakeLevelService(MakeSetup({MakeLevel("a"), MakeLevel("b"), MakeLevel("c")}));
    service->SetLevelId("c");
    EXPECT_EQ(service->CurrentLevelNumber(), 2);
    // Opened after the successful call, so the single warning counted belongs to the unknown id.
    engine::LogCapture log;
    service->SetLevelId("nope");
    EXPECT_EQ(service->CurrentLevelNumber(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "nope"), 1);
    service->SetLevelIndex(1);
    // Reading with a default of -1 tells a number that was really saved from one that was not.
    EXPECT_EQ(SaveService::Get<int32_t>(LevelService::kLevelNumberKey, -1), 1);
}

TEST_F(LevelServiceTest, TheSetupAssetItselfIsNeverChanged) {
    auto setup = MakeSetup({MakeLevel("a")});
    LumoFramework::Settings().activeGameSetup = R"([{"id":"a"}])";
    MakeLevelService(setup);
    // The JSON is set in the settings, yet the asset's own field must still be empty after the
    // service has used it.
    EXPECT_EQ(setup->levelSetupJson, "") << "the service works on a clone";
}

}  // namespace
