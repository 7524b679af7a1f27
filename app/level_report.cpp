/*
 * Follow binds the report to the current game service, whose state changes then drive the
 * counters, the printed line and OnProgress. A win is counted in two steps: OnStateChanged notes
 * the money at that moment, and a later Follow credits the level. The level's number, id and kind
 * are cached on states that end nothing, so the line for an ended level uses values read before
 * its end.
 */
#include "app/level_report.h"

#include <fmt/format.h>

#include <cstdio>

#include "core/lumo.h"
#include "engine/core/time.h"
#include "flow/level.h"
#include "flow/level_service.h"
#include "presentation/currency_service.h"

namespace app {

namespace {

using Lumoworks::Lumo;
using Lumoworks::CurrencySystem::CurrencyService;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using Lumoworks::LevelSystem::BaseLevel;
using Lumoworks::LevelSystem::LevelService;

// Null marks a state that does not end a level; OnStateChanged branches on it.
const char* Outcome(GameState state) {
    switch (state) {
        case GameState::Won:
            return "won";
        case GameState::Failed:
            return "failed";
        case GameState::Skipped:
            return "skipped";
        default:
            return nullptr;
    }
}

}  // namespace

LevelReport::~LevelReport() {
    if (service_) service_->OnGameStateChanged.Unsubscribe(token_);
}

void LevelReport::Follow() {
    // Only a registered service: asking for a missing one would start it out of turn.
    if (!Lumo::HasService<GameService>()) return;
    GameService* service = Lumo::GetService<GameService>();
    // Must run before service_ is replaced, since the comparison with the old service is what
    // reveals a new game scene. At the first binding they differ too, but no win is awaiting
    // credit yet, so nothing is counted.
    CountCredit(service_ != service);
    if (service_ == service) return;
    if (service_) service_->OnGameStateChanged.Unsubscribe(token_);
    service_ = service;
    token_ =
        service->OnGameStateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    // The present state becomes the baseline, so a later event that merely repeats it is not
    // counted as a change.
    last_ = service->CurrentGameState();
    ReadLevel();
}

double LevelReport::Money() {
    if (!Lumo::HasService<CurrencyService>()) return 0;
    auto money = Lumo::GetService<CurrencyService>()->GetCurrency("Money");
    return money ? money->Currency() : 0;
}

void LevelReport::CountCredit(bool nextGameScene) {
    // With 100 at the win, a balance of 100 keeps waiting and 120 credits the level. A new game
    // scene credits it whatever the balance, so a win that pays nothing still completes.
    if (!awaitingCredit_ || (!nextGameScene && Money() <= moneyAtWin_)) return;
    awaitingCredit_ = false;
    ++credited_;
    OnProgress.Invoke();
}

void LevelReport::ReadLevel() {
    number_ = 0;
    id_ = kind_ = "-";
    if (!Lumo::HasService<LevelService>()) return;
    auto* levels = Lumo::GetService<LevelService>();
    number_ = levels->CurrentLevelNumber();
    auto level = levels->CurrentLevel();
    if (level && !level->ID().empty()) id_ = level->ID();
    if (auto* base = dynamic_cast<const BaseLevel*>(level.get()); base && !base->Kind().empty())
        kind_ = base->Kind();
}

void LevelReport::OnStateChanged(GameState state) {
    const char* outcome = Outcome(state);
    if (!outcome) {
        // Playing raised twice in a row counts as one start; coming back to it from another state
        // counts as a new one.
        if (state == GameState::Playing && last_ != GameState::Playing) ++started_;
        last_ = state;
        ReadLevel();
        return;
    }
    if (state == last_) return;  // raised again, unchanged
    last_ = state;
    if (state == GameState::Won) {
        ++won_;
        awaitingCredit_ = true;
        moneyAtWin_ = Money();
    } else if (state == GameState::Failed) {
        ++failed_;
    } else {
        ++skipped_;
    }
    OnProgress.Invoke();
    const float now = engine::Time::time();
    // After lines printed at 30 s and 75 s, the second shows 45.0 s, then 75.0 s in brackets.
    fmt::print(stdout, "level {}  {}  {}  {}  {:.1f} s  ({:.1f} s)\n", number_ + 1, id_, kind_,
               outcome, now - lastLineTime_, now);
    lastLineTime_ = now;
    std::fflush(stdout);
}

std::string LevelReport::Where() const {
    if (!service_) return "start-up, before the game scene";
    return fmt::format("game state {} in level {} ({})", Lumoworks::GameSystem::ToString(last_),
                       number_ + 1, id_);
}

std::string LevelReport::Summary() const {
    return fmt::format("Levels: {} played, {} won, {} failed, {} skipped", completed(), won_,
                       failed_, skipped_);
}

}  // namespace app
