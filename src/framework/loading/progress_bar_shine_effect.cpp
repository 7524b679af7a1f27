/*
 * Start launches an endless sweep that moves the shine horizontally and keeps the height it had at
 * the beginning. The sweep is bound to the component, whose fields it reads by reference on every
 * pass, so changed values take effect while it runs.
 */
#include "framework/loading/progress_bar_shine_effect.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/ui/ui_rect_transform.h"
#include "framework/lumo_log.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

namespace {

tasks::Task<> Sweep(ProgressBarShineEffect& shine, engine::RectTransform& rect) {
    const float y = rect.anchoredPosition().y;
    float timer = 0;
    while (true) {
        timer += engine::Time::deltaTime();
        rect.SetAnchoredPosition(
            {engine::Mathf::Lerp(shine.start, shine.end, timer / shine.traverseDuration), y});
        co_await tasks::NextFrame();
        // Tested after the frame wait, so the last position gets a frame on screen; the shine then
        // rests there during the pause.
        if (timer >= shine.traverseDuration) {
            timer = 0;
            co_await tasks::Seconds(shine.loopDelay);
        }
    }
}

}  // namespace

void ProgressBarShineEffect::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) {
        LumoLog::LogE(kTag, "The shine has no rectangle to move.");
        return;
    }
    tasks::BindTo(*this, Sweep(*this, *rect)).Forget();
}

}  // namespace Lumoworks::Framework
