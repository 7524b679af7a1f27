#pragma once
// A bot that plays the game as a person would, through touch alone: it taps through the home,
// won and failed menus and the second-chance popup, and plays the mini-game of the level.

#include "tools/finger.h"

namespace engine {
class Component;
}

namespace tools {

struct BotOptions {
    // Run on through red light (to be shot).
    bool runThroughRed = false;
    // Watch the video on the second-chance popup instead of declining.
    bool watchVideos = false;
    // Retry a failed level instead of skipping it.
    bool retryFailed = true;
    // Green time left below which the runner stops.
    float greenMargin = 0.3f;
    // Unscaled seconds a screen is looked at before its button is tapped.
    float readingTime = 0.8f;
};

class GameBot {
  public:
    explicit GameBot(BotOptions options = {}) : options_(options) {}

    BotOptions& options() { return options_; }
    // Once a frame, before the frame runs.
    void Update();

  private:
    // Taps a button of the screen on show, once it has been read; true when a screen is up.
    bool AnswerScreens();
    // Taps the element once, after the reading time since it was first seen.
    void TapWhenRead(const engine::Component& element);
    void PlayRedLightGreenLight();

    BotOptions options_;
    BotFinger runFinger_{0};
    BotFinger tapFinger_{1};
    int seenId_ = 0;  // instance ids
    double seenAt_ = 0;
    int tappedId_ = 0;
};

}  // namespace tools
