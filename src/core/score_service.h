#pragma once
// The score: current and previous in memory, final and best in the save store.

#include "core/base_service.h"
#include "engine/core/event.h"

namespace Lumoworks::Services {

class ScoreService : public BaseService<ScoreService> {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.ScoreService"; }

    double CurrentScore() const { return currentScore; }
    // A value of 0 or less stores 0.
    void SetCurrentScore(double value) { currentScore = value > 0 ? value : 0; }
    double PreviousScore() const { return previousScore; }
    double FinalScore() const;
    void SetFinalScore(double value);
    double BestScore() const;
    void SetBestScore(double value);
    bool HasNewBestScore() const { return FinalScore() > BestScore(); }

    void Add(int amount);
    void Reset();

    engine::Event<> OnScoreAdded;
    engine::Event<> OnScoreReset;

  private:
    double currentScore = 0;
    double previousScore = 0;
};

}  // namespace Lumoworks::Services
