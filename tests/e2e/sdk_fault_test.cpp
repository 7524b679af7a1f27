// Scripted SDK faults the game survives: started from the bootstrap scene over the scripted SDK
// stand-ins, the bot plays ten levels headless, and the log says what failed. Where the fault is
// about the rewarded video, the bot runs through red to be shot and accepts the video of the
// second chance.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "sdk/script.h"
#include "tools/game_bot.h"
#include "tools/minigames/red_light_green_light/red_light_green_light_strategy.h"

namespace {

using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using nlohmann::json;

// Far beyond any run: kMaxFrames at 60 frames a second is 1000 s of game time, so a script with
// this delay leaves the waiting code nothing but its own time-out.
constexpr double kNever = 1e9;  // seconds: an answer that never comes
constexpr int kLevels = 10;
// Ten levels take about 11000 frames; each wait for a video that never ends adds 3600.
constexpr int kMaxFrames = 60000;

// One row of the table at the end of the file. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits. The last field has a default, so that a row can
// leave it out.
struct Fault {
    const char* name;
    json script;
    bool aboutRewardedVideos;
    // A line of the log that says what failed, and whether it is the whole line.
    const char* logged;
    // Needed where the text is also part of other lines: "Completed by Timeout!" ends the remote
    // configuration's "LumoRemoteConfig: Completed by Timeout!" too, and a search for the part
    // alone could be met by the wrong service.
    bool wholeLine = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Fault's namespace.
// Without it a failure would print the row in a generic form instead of by its name.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// A level's end: won, failed or skipped. A failed level that is then skipped ends twice.
bool IsEnd(GameState state) {
    return state == GameState::Won || state == GameState::Failed || state == GameState::Skipped;
}

// The game service does not exist until start-up has got that far. Ready stands in for it until
// then and is no end, so the loop below can ask from the first frame on.
GameState State() {
    return Lumo::HasService<GameService>() ? Lumo::GetService<GameService>()->CurrentGameState()
                                           : GameState::Ready;
}

class SdkFaultTest : public testsupport::GameContentTest,
                     public ::testing::WithParamInterface<Fault> {
  protected:
    int CountLogged(const Fault& fault) const {
        if (!fault.wholeLine) return log.Count(fault.logged);
        // Kept in one local, so that both iterators below belong to the same container.
        const auto entries = log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](auto& entry) {
            return entry.message == fault.logged;
        }));
    }

    // A member, so it captures from before the test body starts the scene, and faults logged
    // during start-up are counted too.
    engine::LogCapture log;
};

TEST_P(SdkFaultTest, TheGamePlaysTenLevelsAndLogsWhatFailed) {
    const Fault& fault = GetParam();
    // The script has to be in place before the scene starts, since several faults, such as an SDK
    // that does not initialise, strike during start-up.
    sdk::Script::Set(fault.script);
    StartFrom(content::kBootstrapScenePath);
    tools::GameBot bot;
    if (fault.aboutRewardedVideos) {
        // Both options are needed together: running through red gets the player shot, which brings
        // the offer of a second chance, and watching videos makes the bot accept it.
        bot.options().watchVideos = true;
        bot.strategy<tools::RedLightGreenLightStrategy>().options().runThroughRed = true;
    }
    int ends = 0;
    GameState last = State();
    // Ends with the tenth level's end or when the frames run out. A game stuck on an SDK therefore
    // fails the count below instead of hanging the test.
    for (int frame = 0; frame < kMaxFrames && ends < kLevels; ++frame) {
        bot.Update();
        World::Step();
        const GameState state = State();
        // Only a change of state counts, as an end state lasts many frames: Playing, Won, Won,
        // Ready adds one, while Playing, Failed, Skipped adds two.
        if (state != last && IsEnd(state)) ++ends;
        last = state;
    }
    // A plain expectation, so that the log is checked as well when the game got stuck; the state
    // it stopped in helps to find where.
    EXPECT_EQ(ends, kLevels) << "the game stands in " << Lumoworks::GameSystem::ToString(last);
    // Once is enough: how often a fault is logged depends on how many levels, loads or shows it
    // meets.
    EXPECT_GT(CountLogged(fault), 0) << fault.logged;
}

// Thirty seconds is past the 4 s limit on the dependency check, yet well inside the run. Waits
// with a short limit time out first, and the answers then still arrive in the middle of play,
// where they must do no harm.
const json kEveryAnswerLate = {
    {"mediation", {{"initDelay", 30}, {"loadLatency", 30}, {"showDuration", 30}}},
    {"bidding", {{"bidLatency", 30}}},
    {"productAnalytics", {{"dependencyDelay", 30}, {"instanceIdDelay", 30}}},
    {"remoteConfig", {{"fetchDelay", 30}, {"activateDelay", 30}}},
    {"advertisingId", {{"delay", 30}}},
    {"social", {{"initDelay", 30}}},
    {"pushMessaging", {{"tokenDelay", 30}}},
    {"localNotifications", {{"permissionDelay", 30}}},
    {"appTracking", {{"latency", 30}}},
    {"ratingPrompt", {{"reviewLatency", 30}, {"answerDelay", 30}}},
};

// In these braces a list whose elements are all pairs led by a string becomes a JSON object, so
// each level of nesting needs its own pair of braces. The lambda at the end names each test after
// its row.
INSTANTIATE_TEST_SUITE_P(
    Faults, SdkFaultTest,
    ::testing::Values(
        Fault{"AdsNeverInitialise",
              {{"mediation", {{"initializes", false}}}},
              false,
              "Completed by Timeout!",
              true},
        Fault{"EverySdkFailsToStart",
              {{"mediation", {{"initializes", false}}},
               {"productAnalytics", {{"dependencyFaults", true}}},
               {"progressionAnalytics", {{"initFails", true}}},
               {"social", {{"initFails", true}}},
               {"advertisingId", {{"supported", false}}},
               {"pushMessaging", {{"delivers", false}}}},
              false,
              "Product analytics is not available"},
        Fault{"DependencyCheckNeverEnds",
              {{"productAnalytics", {{"dependencyDelay", kNever}}}},
              false,
              "The analytics dependency check did not end in 4 s"},
        Fault{"RemoteFetchFails",
              {{"remoteConfig", {{"fetchFails", true}}}},
              false,
              "The remote fetch failed; the active values stay"},
        Fault{"RemoteValuesNeverArrive",
              {{"remoteConfig", {{"fetchDelay", kNever}}}},
              false,
              "LumoRemoteConfig: Completed by Timeout!"},
        Fault{"EveryAdLoadFails",
              {{"mediation", {{"fillRate", 0}}}, {"bidding", {{"bidRate", 0}}}},
              true,
              "OnAdFailedCallback, error: No fill"},
        Fault{"InterstitialNeverCloses",
              {{"mediation", {{"units", {{"test-interstitial-android", {{"show", "never"}}}}}}}},
              false,
              "Interstitial forced to complete after timeout"},
        Fault{"AdsFailToPlay",
              {{"mediation", {{"show", "failedToPlay"}}}},
              true,
              "OnAdFailedToPlayCallback, error: Ad failed to play"},
        Fault{"RewardedNeverCloses",
              {{"mediation", {{"units", {{"test-rewarded-android", {{"show", "never"}}}}}}}},
              true,
              "The SDK did not answer the show within 60 s; it ends not rewarded"},
        Fault{"EveryAnswerThirtySecondsLate", kEveryAnswerLate, true, "Completed by Timeout!"},
        Fault{"AScriptedCountOutOfRange",
              {{"ratingPrompt", {{"launches", 1e300}}}},
              false,
              "SDK script: ratingPrompt.launches = 1e+300 is of another kind or out of range"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
