/*
 * Animates the bar's fill and, when a fill ends, turns the caption over to the other text. Both
 * public setters go through Fill and differ only in the caption they ask for. Fill's sequence is
 * kept so that the next call can stop it, while the caption's turn runs in a sequence of its own.
 */
#include "minigames/red_light_green_light/radar_scroll_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void RadarScrollBar::SetCurrentScrollBarValue(float value) {
    // A negative max leaves only 0.
    currentScrollBarValue = std::max(0.0f, std::min(value, maxScrollBarValue));
}

float RadarScrollBar::ScrollBarEndValueCalculate() const {
    // With a max of 4 and a current value of 1 this gives 0.25; the zero check avoids a division
    // by zero.
    return maxScrollBarValue != 0 ? currentScrollBarValue / maxScrollBarValue : 0.0f;
}

void RadarScrollBar::SetScrollBarForRedLight(float setMaxScrollBarValue, float duration,
                                             tween::Ease ease) {
    Fill(setMaxScrollBarValue, duration, ease, true);
}

void RadarScrollBar::SetScrollBarForGreenLight(float setMaxScrollBarValue, float duration,
                                               tween::Ease ease) {
    Fill(setMaxScrollBarValue, duration, ease, false);
}

void RadarScrollBar::Fill(float setMaxScrollBarValue, float duration, tween::Ease ease, bool red) {
    maxScrollBarValue = setMaxScrollBarValue;
    // The earlier fill must stop first, or two tweens would drive the same image.
    scrollBarSequence.Kill();
    engine::Ref<RadarScrollBar> self(this);
    scrollBarSequence = tween::NewSequence().SetTarget(*this);
    // Without an image an empty interval of the same length takes the fill's place, so the caption
    // still turns at the right time.
    if (fillImage)
        scrollBarSequence.Append(
            tween::DOFillAmount(fillImage.get(), setMaxScrollBarValue, duration).SetEase(ease));
    else
        scrollBarSequence.AppendInterval(duration);
    scrollBarSequence.OnComplete([self, red] {
        if (self) self->FlipCaption(red);
    });
}

// Turns the caption by -90 degrees, swaps the texts, then turns it back by 90, half a second in
// all. Both turns are relative and cancel out, so the parent ends where it began. Without
// textParent the texts swap at once.
void RadarScrollBar::FlipCaption(bool red) {
    engine::Ref<engine::GameObject> shown = red ? redLightText : greenLightText;
    engine::Ref<engine::GameObject> hidden = red ? greenLightText : redLightText;
    auto swap = [shown, hidden] {
        if (shown) shown->SetActive(true);
        if (hidden) hidden->SetActive(false);
    };
    if (!textParent) return swap();
    tween::NewSequence()
        .Append(
            tween::DOLocalRotate(textParent.get(), {-90, 0, 0}, 0.25f, tween::RotateMode::Beyond360)
                .SetRelative()
                .SetEase(tween::Ease::OutCirc))
        .AppendCallback(swap)
        .Append(
            tween::DOLocalRotate(textParent.get(), {90, 0, 0}, 0.25f, tween::RotateMode::Beyond360)
                .SetRelative()
                .SetEase(tween::Ease::OutCirc))
        .SetTarget(*this);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
