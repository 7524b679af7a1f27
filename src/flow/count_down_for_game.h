#pragma once
// A minutes:seconds countdown on a text element that raises TimeHasExpired once when it runs out.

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
};

}  // namespace Lumoworks::MiniGames
