/*
 * Compares a started level with the configured reach-level events and reports each match to both
 * the analytics service and the attribution wrapper.
 */
#include "framework/analytics/reach_level_handler.h"

#include <string>

#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/lumo_analytics.h"

namespace Lumoworks::Framework::Analytics {

void ReachLevelHandler::Construct(const std::shared_ptr<LumoAnalytics>& analytics,
                                  std::shared_ptr<LumoFrameworkSettings> settings) {
    _lumoAnalytics = analytics;
    _lumoFrameworkSettings = std::move(settings);
}

void ReachLevelHandler::OnGameStarted(int level) {
    // The lock keeps the service alive until this method returns. Without a service or settings
    // the start is dropped without a log line.
    auto analytics = _lumoAnalytics.lock();
    if (!analytics || !_lumoFrameworkSettings) return;
    // A copy: a remote write-back may replace the list meanwhile.
    const auto events = _lumoFrameworkSettings->AttributionKeys.ReachLevelEvents;
    for (const auto& event : events) {
        // The loop does not stop at a match: two entries for level 5 send two events and two
        // tokens.
        if (event.levelIndex != level) continue;
        analytics->TrackEvent("ReachLevel", {{"level", std::to_string(level)}});
        AttributionWrapper::TrackEvent(event.eventId.Value());
    }
}

}  // namespace Lumoworks::Framework::Analytics
