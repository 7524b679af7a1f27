/*
 * Keeps a record of played patterns per world instead of driving a device. Play adds an entry with
 * its start time and length, and IsPlaying compares those with the current unscaled time, so
 * effects end without any update call.
 */
#include "haptics/haptics.h"

#include "engine/core/recent_record.h"
#include "engine/core/time.h"
#include "engine/core/world_context.h"

namespace haptics {

namespace {

struct HapticsState {
    bool active = true;
    engine::RecentRecord<PlayedHaptic> played;
};

// A fresh world plays haptics and has played none.
HapticsState& S() {
    return engine::WorldContext::Get<HapticsState>();
}

// Seconds, like the start time they are added to. The return after the switch serves values
// outside the enum.
double LengthOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return 0.01;
        case HapticPattern::LightImpact:
        case HapticPattern::SoftImpact:
            return 0.02;
        case HapticPattern::MediumImpact:
            return 0.04;
        case HapticPattern::HeavyImpact:
            return 0.06;
        case HapticPattern::Success:
        case HapticPattern::Warning:
            return 0.15;
        case HapticPattern::Failure:
            return 0.25;
    }
    return 0.02;
}

}  // namespace

const char* ToString(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return "Selection";
        case HapticPattern::Success:
            return "Success";
        case HapticPattern::Failure:
            return "Failure";
        case HapticPattern::Warning:
            return "Warning";
        case HapticPattern::LightImpact:
            return "LightImpact";
        case HapticPattern::MediumImpact:
            return "MediumImpact";
        case HapticPattern::HeavyImpact:
            return "HeavyImpact";
        case HapticPattern::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

void Haptics::SetActive(bool active) {
    // Effects already playing are left to run out; StopAll ends them.
    S().active = active;
}
bool Haptics::IsActive() {
    return S().active;
}

void Haptics::Play(HapticPattern pattern) {
    // A pattern refused here leaves no entry and does not raise playedCount.
    if (!S().active) return;
    S().played.Add({pattern, engine::Time::unscaledTimeAsDouble(), LengthOf(pattern)});
}

void Haptics::StopAll() {
    // Entries are marked, not removed, so stopped patterns stay in the record and the count.
    for (auto& p : S().played.recent())
        p.stopped = true;
}

bool Haptics::IsPlaying() {
    double now = engine::Time::unscaledTimeAsDouble();
    for (auto& p : S().played.recent())
        if (!p.stopped && now < p.startTime + p.length) return true;
    return false;
}

const std::vector<PlayedHaptic>& Haptics::played() {
    return S().played.recent();
}
size_t Haptics::playedCount() {
    return S().played.total();
}
void Haptics::ClearRecord() {
    S().played.Clear();
}

}  // namespace haptics
