#include "flow/count_down_for_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/ui_text.h"

namespace Lumoworks::MiniGames {

void CountDownForGame::Init(float wantTime) {
    timer = wantTime;
    SplitTimer();
    ShowText();
}

void CountDownForGame::Update() {
    if (!startTimer) return;
    if (timer > 0.0f) {
        timer -= engine::Time::deltaTime();
        SplitTimer();
        ShowText();
    } else {
        TimeHasExpired.Invoke();
        startTimer = false;
    }
}

void CountDownForGame::SplitTimer() {
    // Rounding the parts separately would show 59.7 s as "00:60".
    float total = timer > 0.0f ? std::round(timer) : 0.0f;
    // 59.7 rounds to 60, giving 1 and 0: 01:00.
    minutes = std::clamp(std::floor(total / 60.0f), 0.0f, 100.0f);
    seconds = std::clamp(std::fmod(total, 60.0f), 0.0f, 100.0f);
}

void CountDownForGame::ShowText() {
    if (!timerText) return;
    // The shown value changes once a second; the text is formatted again only then.
    if (minutes == shownMinutes_ && seconds == shownSeconds_ && timerText->text() == shownText_)
        return;
    shownText_ = fmt::format("{:02.0f}:{:02.0f}", minutes, seconds);
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
    timerText->SetText(shownText_);
}

}  // namespace Lumoworks::MiniGames
