/*
 * Moves the game between its states and ties the changes to reporting and progress. Starting,
 * winning, failing and skipping take a snapshot of the level first, then report it, then change
 * the state. A win or skip saves the next level number between report and state change, so
 * listeners to Won or Skipped already read the raised number. Pausing and resuming change the
 * state only.
 */
#include "flow/game_service.h"

#include "core/data_service.h"
#include "flow/level_service.h"
#include "framework/lumo_framework.h"

namespace Lumoworks::GameSystem {

namespace {

struct LevelFacts {
    LevelSystem::LevelService* service;
    int number;
    std::string id;
};

// The level number and the current level's id, read before anything changes.
LevelFacts ReadLevel() {
    auto* levels = Lumo::GetService<LevelSystem::LevelService>();
    LevelFacts facts{levels, 0, ""};
    if (!levels) {
        engine::Log::Error("There is no level service; the game is reported as level 0");
        return facts;
    }
    facts.number = levels->CurrentLevelNumber();
    if (auto level = levels->CurrentLevel())
        facts.id = level->ID();
    else
        engine::Log::Error("There is no current level; the game is reported with an empty id");
    return facts;
}

void Advance(const LevelFacts& facts) {
    if (facts.service) facts.service->SetCurrentLevelNumber(facts.number + 1);
}

}  // namespace

void GameService::SetCurrentGameState(GameState state) {
    // Stored before the event, so a handler that asks CurrentGameState gets the new value.
    currentGameState = state;
    OnGameStateChanged.Invoke(state);
}

void GameService::Initialize() {
    BaseService::Initialize();
    SetCurrentGameState(GameState::Ready);
}

void GameService::InitGame() {
    SetCurrentGameState(GameState::Ready);
}

void GameService::StartGame() {
    LevelFacts level = ReadLevel();
    LumoFramework::OnGameStarted(level.number, level.id, "");
    // LevelService reads this flag when it initializes: a new user goes straight into a level,
    // even when the meta scene is due.
    if (auto* data = Lumo::GetService<DataSystem::DataService>()) data->SetIsNewUser(false);
    SetCurrentGameState(GameState::Playing);
}

void GameService::PauseGame() {
    SetCurrentGameState(GameState::Paused);
}
void GameService::ResumeGame() {
    SetCurrentGameState(GameState::Playing);
}

void GameService::WinGame() {
    LevelFacts level = ReadLevel();
    LumoFramework::OnGamePlayed(level.number, level.id, true, "", true);
    Advance(level);
    SetCurrentGameState(GameState::Won);
}

void GameService::FailGame() {
    // There is no Advance on a failure, so the saved number still points at this level.
    LevelFacts level = ReadLevel();
    LumoFramework::OnGamePlayed(level.number, level.id, false, "", true);
    SetCurrentGameState(GameState::Failed);
}

void GameService::SkipGame() {
    LevelFacts level = ReadLevel();
    // A skip from Ready has sent no start yet, so one goes out before the result.
    if (currentGameState != GameState::Playing)
        LumoFramework::OnGameStarted(level.number, level.id, "");
    LumoFramework::OnGamePlayed(level.number, level.id, false, "skipped", true);
    Advance(level);
    SetCurrentGameState(GameState::Skipped);
}

}  // namespace Lumoworks::GameSystem
