#pragma once
// The executable's report of the levels played: a line on stdout for each level that ends (won,
// failed or skipped) and a summary at quit. A failed level that is then skipped ends twice. A
// won level is complete once its reward has been credited.

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "flow/game_service.h"
#include "flow/game_state.h"

namespace app {

class LevelReport {
  public:
    LevelReport() = default;
    ~LevelReport();
    LevelReport(const LevelReport&) = delete;
    LevelReport& operator=(const LevelReport&) = delete;

    // Follows the game service of the loaded game scene, which each load of it makes anew.
    // Called once a frame.
    void Follow();

    // Levels complete so far: failed and skipped ones at once, won ones once their reward is
    // credited.
    int completed() const { return credited_ + failed_ + skipped_; }
    // "Levels: 3 played, 2 won, 1 failed, 0 skipped"
    std::string Summary() const;
    // Levels started, ended and credited so far: grows while the game goes on.
    int milestones() const { return started_ + won_ + failed_ + skipped_ + credited_; }
    // Where the game stands: start-up, or the game state and the level.
    std::string Where() const;

    // Raised when a level ends and when a won level's reward is credited: the moments the
    // progress is worth keeping.
    engine::Event<> OnProgress;

  private:
    void OnStateChanged(Lumoworks::GameSystem::GameState state);
    // The level being played, read before a win or skip moves the level number on.
    void ReadLevel();
    // The amount of the currency a won level pays; 0 without a game scene.
    static double Money();
    // After a win: the reward is in once the money has grown or the next game scene has come.
    void CountCredit(bool nextGameScene);

    engine::Ref<Lumoworks::GameSystem::GameService> service_;
    engine::EventToken token_ = 0;
    Lumoworks::GameSystem::GameState last_ = Lumoworks::GameSystem::GameState::Ready;
    int number_ = 0;
    std::string id_;
    std::string kind_;
    // When the last line was printed, for the next line's own duration.
    float lastLineTime_ = 0;
    bool awaitingCredit_ = false;
    double moneyAtWin_ = 0;
    int started_ = 0;
    int credited_ = 0;
    int won_ = 0;
    int failed_ = 0;
    int skipped_ = 0;
};

}  // namespace app
