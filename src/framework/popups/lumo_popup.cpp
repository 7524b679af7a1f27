/*
 * Plays a popup's entrance and tears it down. Show restarts two routines owned by the popup, one
 * scaling the content and one fading the background, and both advance once per frame by the
 * engine's delta time. Close signals the bus if there is one, stops the routines and destroys the
 * game object.
 */
#include "framework/popups/lumo_popup.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework {

namespace {

constexpr float kStartScale = 0.001f;

// A duration of 0 or less skips the loop, so nothing is divided by it and the content goes
// straight to full size.
tasks::Task<> ScaleIn(engine::Ref<engine::GameObject> content, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float scale = LumoPopup::EaseOutBack(0, 1, elapsed / duration);
        if (content) content->transform()->SetLocalScale({scale, scale, scale});
        co_await tasks::NextFrame();
    }
    // The last step can run past the duration, so the exact end value is set here.
    if (content) content->transform()->SetLocalScale(engine::Vector3::one());
}

tasks::Task<> FadeIn(engine::Ref<engine::Image> image, float target) {
    const float duration = LumoPopup::kBackgroundFadeDuration;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float blend = std::sin(elapsed / duration * engine::Mathf::PI / 2);
        // Tested again after each wait, since the image can be gone when the routine resumes.
        if (!image) co_return;
        engine::Color color = image->color();
        color.a = engine::Mathf::Lerp(0, target, blend);
        image->SetColor(color);
        co_await tasks::NextFrame();
    }
    if (!image) co_return;
    engine::Color color = image->color();
    color.a = target;
    image->SetColor(color);
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void LumoPopup::Construct(std::shared_ptr<LumoPopupSignalBus> bus,
                          std::shared_ptr<RatingService> rating,
                          std::shared_ptr<Analytics::LumoAnalytics> analyticsService,
                          std::shared_ptr<NotificationService> notifications) {
    signalBus = std::move(bus);
    ratingService = std::move(rating);
    analytics = std::move(analyticsService);
    notificationService = std::move(notifications);
}

void LumoPopup::Start() {
    if (!popupContent) popupContent = gameObject();
    if (background) SetAlpha(*background, 0);
    Init();
}

void LumoPopup::Show(float animationDuration) {
    // Earlier routines are stopped first, or two would write the same scale in each frame.
    scaleRoutine.Stop();
    fadeRoutine.Stop();
    engine::GameObject* content = Content();
    content->transform()->SetLocalScale(engine::Vector3(kStartScale, kStartScale, kStartScale));
    scaleRoutine = tasks::StartRoutine(*this, ScaleIn(content, animationDuration));
    if (background) {
        const float target = background->color().a;
        SetAlpha(*background, 0);
        fadeRoutine = tasks::StartRoutine(*this, FadeIn(background, target));
    }
}

void LumoPopup::Close() {
    // Sent before the teardown, so listeners get a pointer to a popup that still exists.
    if (signalBus) signalBus->Invoke(LumoPopupOnCloseSignal{this});
    tasks::StopAllRoutines(*this);
    engine::Destroy(gameObject());
}

float LumoPopup::EaseOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * engine::Mathf::PI / 2);
}

// Overshoots before settling: from 0 to 1, value 0 gives 0, 0.5 gives about 1.09 and 1 gives 1.
float LumoPopup::EaseOutBack(float start, float end, float value) {
    const float u = value - 1;
    return start + (end - start) * (u * u * (2.70158f * u + 1.70158f) + 1);
}

// The fallback lets Show work before Start has filled in popupContent.
engine::GameObject* LumoPopup::Content() const {
    return popupContent ? popupContent.get() : gameObject();
}

}  // namespace Lumoworks::Framework
