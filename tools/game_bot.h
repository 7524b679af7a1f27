#pragma once
// A bot that plays the game as a person would, through touch alone: it gives its consent in the
// start-up's consent popup, taps through the home, won and failed menus and the second-chance
// popup, and plays the mini-game of the level with the strategy registered for the kind of its
// level asset.

#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "tools/finger.h"
#include "tools/mini_game_strategy.h"

namespace engine {
class Component;
}
namespace Lumoworks::MenuSystem {
class HomeMenu;
class GameWonMenu;
class GameFailMenu;
}  // namespace Lumoworks::MenuSystem
namespace Lumoworks::PopupSystem {
class RevealPopup;
}
namespace Lumoworks::Framework::Consent {
class PopupGDPR;
}

namespace tools {

struct BotOptions {
    // Watch the video on the second-chance popup instead of declining.
    bool watchVideos = false;
    // Retry a failed level instead of skipping it.
    bool retryFailed = true;
    // Unscaled seconds a screen is looked at before its button is tapped.
    float readingTime = 0.8f;
};

class GameBot {
  public:
    explicit GameBot(BotOptions options = {}) : options_(options) {}

    BotOptions& options() { return options_; }
    // Once a frame, before the frame runs.
    void Update();

    // Levels whose asset is of that kind ("$type") are played by the strategy the factory makes.
    static void RegisterStrategy(const std::string& levelKind, StrategyFactory factory);
    // This bot's strategy for the mini-game of Strategy::kLevelKind, e.g. to set its options.
    template <class Strategy>
    Strategy& strategy() {
        auto& slot = strategies_[Strategy::kLevelKind];
        if (!slot) slot = std::make_unique<Strategy>();
        return static_cast<Strategy&>(*slot);
    }

  private:
    // Taps a button of the screen on show, once it has been read; true when a screen is up.
    bool AnswerScreens();
    // Turns the consent popup's switches on, then taps its OK button; true while it is up.
    bool AnswerConsent();
    // Taps the element once, after the reading time since it was first seen.
    void TapWhenRead(const engine::Component& element);
    // The strategy for the current level's kind, made on first use; nothing when none is known.
    MiniGameStrategy* CurrentStrategy();

    // The screens it answers, kept across frames and looked for again once gone.
    engine::Ref<Lumoworks::Framework::Consent::PopupGDPR> consent_;
    engine::Ref<Lumoworks::PopupSystem::RevealPopup> popup_;
    engine::Ref<Lumoworks::MenuSystem::HomeMenu> homeMenu_;
    engine::Ref<Lumoworks::MenuSystem::GameWonMenu> wonMenu_;
    engine::Ref<Lumoworks::MenuSystem::GameFailMenu> failMenu_;

    BotOptions options_;
    std::map<std::string, std::unique_ptr<MiniGameStrategy>> strategies_;  // by level kind
    BotFinger runFinger_{0};
    BotFinger tapFinger_{1};
    int seenId_ = 0;  // instance ids
    double seenAt_ = 0;
    int tappedId_ = 0;
};

}  // namespace tools
