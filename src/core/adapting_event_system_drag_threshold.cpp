/*
 * Sets the event system's drag threshold in proportion to screen density, so a drag takes about
 * the same physical distance on different screens. Awake looks for an event system if none is
 * assigned and can apply the current density at once; later calls may pass another.
 */
#include "core/adapting_event_system_drag_threshold.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Lumoworks::Utilities {

void AdaptingEventSystemDragThreshold::Awake() {
    if (!eventSystem) eventSystem = GetComponent<engine::EventSystem>();
    if (runOnAwake) UpdatePixelDrag(engine::Screen::dpi());
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        engine::Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system "
            "assigned to the script");
        return;
    }
    // With the defaults, 8 pixels at 100 dpi become 25.6 at 320 dpi, rounded to 26. A reference of
    // zero or less gives NaN, which the next check rejects.
    double pixels = referenceDPI > 0
                        ? static_cast<double>(referencePixelDrag) * screenDpi / referenceDPI
                        : std::nan("");
    // The limit keeps the cast to int within range.
    if (!std::isfinite(pixels) || std::fabs(pixels) > 1e9) {
        engine::Log::Warning(
            fmt::format("No drag threshold for {} dpi with a reference of {} dpi; it stays {}",
                        screenDpi, referenceDPI, eventSystem->pixelDragThreshold()));
        return;
    }
    eventSystem->SetPixelDragThreshold(static_cast<int>(std::nearbyint(pixels)));
}

}  // namespace Lumoworks::Utilities
