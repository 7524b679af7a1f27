/*
 * Keeps the running score in memory and passes the final and best scores to the save store under
 * prefixed keys. Add stores the final score before comparing it with the best, and listeners are
 * told last, so they see the updated values.
 */
#include "core/score_service.h"

#include "core/save_service.h"

namespace Lumoworks::Services {

using SaveSystem::SaveService;

double ScoreService::FinalScore() const {
    return SaveService::Get<double>(SaveKeyPrefix() + ".FinalScore", 0.0);
}
void ScoreService::SetFinalScore(double value) {
    SaveService::Set<double>(SaveKeyPrefix() + ".FinalScore", value);
}
double ScoreService::BestScore() const {
    return SaveService::Get<double>(SaveKeyPrefix() + ".BestScore", 0.0);
}
void ScoreService::SetBestScore(double value) {
    SaveService::Set<double>(SaveKeyPrefix() + ".BestScore", value);
}

void ScoreService::Add(int amount) {
    previousScore = currentScore;
    double sum = currentScore + amount;
    // A negative amount cannot take the score below zero: 3 and -5 give 0.
    currentScore = sum <= 0 ? 0 : sum;
    SetFinalScore(currentScore);
    if (FinalScore() > BestScore()) SetBestScore(FinalScore());
    OnScoreAdded.Invoke();
}

// Clears the saved best score too.
void ScoreService::Reset() {
    currentScore = 0;
    previousScore = 0;
    SetFinalScore(0);
    SetBestScore(0);
    OnScoreReset.Invoke();
}

}  // namespace Lumoworks::Services
