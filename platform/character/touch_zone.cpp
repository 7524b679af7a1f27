/*
 * A press stores one finger's id and start point, drags with that id send their offset from the
 * start, and a lift or a disable ends the hold with a zero vector. The press itself sends nothing.
 */
#include "character/touch_zone.h"

#include "engine/core/log.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_rect_transform_utility.h"

namespace character {

void TouchZone::SetRadius(float radius) {
    // Written as a negation so that NaN is refused along with zero and negatives; OnDrag divides
    // by this value.
    if (!(radius > 0.0f)) {
        engine::Log::WarningF("TouchZone on '{}': radius {} refused; it stays {}", name(), radius,
                              radius_);
        return;
    }
    radius_ = radius;
}

bool TouchZone::LocalPoint(const engine::PointerEventData& eventData,
                           engine::Vector2& local) const {
    auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    if (!rect) {
        engine::Log::ErrorF("TouchZone on '{}': needs a rect transform", name());
        return false;
    }
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, eventData.position, eventData.pressEventCamera.get(), local);
}

void TouchZone::OnPointerDown(engine::PointerEventData& eventData) {
    if (held_) return;
    engine::Vector2 local;
    // A press that cannot be placed takes no hold, so a later press can still start one.
    if (!LocalPoint(eventData, local)) return;
    held_ = true;
    pointerId_ = eventData.pointerId;
    start_ = local;
}

void TouchZone::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 local;
    if (!held_ || eventData.pointerId != pointerId_ || !LocalPoint(eventData, local)) return;
    // With radius 100, a press at (10, 20) dragged to (60, 20) sends (0.5, 0); at (310, 20) the
    // raw (3, 0) is cut to (1, 0).
    onMove_.Invoke(engine::Vector2::ClampMagnitude((local - start_) / radius_, 1.0f));
}

void TouchZone::OnPointerUp(engine::PointerEventData& eventData) {
    if (held_ && eventData.pointerId == pointerId_) Release();
}

void TouchZone::OnDisable() {
    if (held_) Release();
}

void TouchZone::Release() {
    // Cleared before the event, so a listener that disables the zone does not cause a second
    // release.
    held_ = false;
    onMove_.Invoke(engine::Vector2::zero());
}

}  // namespace character
