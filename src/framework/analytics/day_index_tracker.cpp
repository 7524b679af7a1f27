/*
 * Works out how many whole days have passed since the stored first-open time and sends the
 * attribution events configured for exactly that day. Flags in the same preference store keep
 * repeated starts from sending an event twice. A day on which Initialize does not run is not made
 * up later.
 */
#include "framework/analytics/day_index_tracker.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/datetime.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/lumo_remote_config.h"

namespace Lumoworks::Framework::Analytics {

namespace {

// The stored first-open time: whole Unix seconds.
std::optional<int64_t> FirstOpenSeconds() {
    const char* key = Config::LumoRemoteConfig::kFirstOpenTimeKey;
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(key);
    int64_t seconds = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, seconds);
    // The number must fill the whole text: "1700000000" is accepted, while "1700000000.5" stops at
    // the point, leaves ptr short of the end and counts as no first-open time.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return seconds;
}

}  // namespace

DayIndexTracker::DayIndexTracker(std::shared_ptr<LumoFrameworkSettings> settings)
    : settings(std::move(settings)) {}

void DayIndexTracker::Initialize() {
    if (!settings || settings->AttributionKeys.ReachDayEvents.empty()) return;
    const auto firstOpen = FirstOpenSeconds();
    if (!firstOpen) return;
    const engine::DateTime firstOpenTime =
        engine::DateTime(1970, 1, 1) +
        engine::TimeSpan::FromSeconds(static_cast<double>(*firstOpen));
    // Counts full 24-hour spans, not calendar dates, starting at 0: 47 hours after the first open
    // is about 1.96 days, which floors to day 1.
    const int day =
        static_cast<int>(std::floor((engine::DateTime::UtcNow() - firstOpenTime).TotalDays()));
    bool sent = false;
    for (const auto& event : settings->AttributionKeys.ReachDayEvents) {
        if (event.DayIndex() != day) continue;
        const std::string& token = event.EventId().Value();
        if (token.empty()) {
            engine::Log::Warning(
                fmt::format("DayIndexTracker: the day {0} event has no token; skipped", day));
            continue;
        }
        // The token is part of the flag, so several events on one day are remembered separately,
        // while a second entry with the same day and token finds the flag already set and is
        // skipped.
        const std::string flag = fmt::format("{0}-{1}", day, token);
        if (engine::PlayerPrefs::HasKey(flag)) continue;
        AttributionWrapper::TrackEvent(token);
        engine::PlayerPrefs::SetInt(flag, 1);
        sent = true;
    }
    if (sent) engine::PlayerPrefs::Save();
}

}  // namespace Lumoworks::Framework::Analytics
