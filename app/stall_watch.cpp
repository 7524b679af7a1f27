/*
 * Decides whether a headless run is stuck by holding the report's milestone count against unscaled
 * time. Each change in the count restarts the wait, and a count that stands still for too long
 * yields the text RunHeadless prints before it stops.
 */
#include "app/stall_watch.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/popups/lumo_popup.h"
#include "framework/popups/update_popup.h"

namespace app {

std::optional<std::string> StallWatch::Check(const LevelReport& report) {
    const double now = engine::Time::unscaledTimeAsDouble();
    // The update popup can only come up in start-up, before any level.
    if (report.milestones() == 0 && engine::FindObjectOfType<Lumoworks::Framework::UpdatePopup>())
        return fmt::format(
            "The update popup blocks the game: a newer version than {} is required, and a "
            "headless run cannot update",
            engine::Application::version());
    // The stored count starts at -1, which no report gives, so the first check to get here starts
    // the wait at the present time. After a milestone at 200 s, the run is called stuck from 800 s
    // on.
    if (report.milestones() != lastMilestones_) {
        lastMilestones_ = report.milestones();
        lastMilestoneAt_ = now;
        return std::nullopt;
    }
    if (now - lastMilestoneAt_ < kStuckAfterSeconds) return std::nullopt;
    std::string where = report.Where();
    if (auto* popup = engine::FindObjectOfType<Lumoworks::Framework::LumoPopup>())
        where += ", behind the popup " + popup->gameObject()->name();
    return fmt::format("No level has started or ended for {:.0f} s of simulated time: stuck in {}",
                       kStuckAfterSeconds, where);
}

}  // namespace app
