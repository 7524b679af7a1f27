#pragma once
// A minutes:seconds countdown on a text element that raises TimeHasExpired once when it runs out.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Lumoworks::MiniGames {

class CountDownForGame : public engine::Component {
  public:
    float timer = 0.0f;
    engine::Ref<engine::Text> timerText;
    bool startTimer = false;
    float minutes = 0.0f;
    float seconds = 0.0f;

    engine::Event<> TimeHasExpired;

    void Init(float wantTime);
    void StartTimer() { startTimer = true; }
    void StopTimer() { startTimer = false; }

    void Update() override;

  private:
    // Splits the timer, rounded to whole seconds once, into minutes and seconds.
    void SplitTimer();
    void ShowText();

    // What ShowText() last wrote, for the minutes and seconds it shows.
    std::string shownText_;
    float shownMinutes_ = -1.0f;
    float shownSeconds_ = -1.0f;
};

}  // namespace Lumoworks::MiniGames
