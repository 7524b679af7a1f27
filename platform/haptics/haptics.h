#pragma once
// Haptic feedback: short patterns of named kinds. There is no device here, so the latest played
// patterns are recorded; an effect counts as running for its length in unscaled time.

#include <cstddef>
#include <vector>

namespace haptics {

enum class HapticPattern {
    Selection,
    Success,
    Failure,
    Warning,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    SoftImpact
};

const char* ToString(HapticPattern pattern);

struct PlayedHaptic {
    HapticPattern pattern;
    double startTime;  // unscaled seconds
    double length;
    bool stopped = false;
};

class Haptics {
  public:
    // While inactive, Play does nothing.
    static void SetActive(bool active);
    static bool IsActive();
    static void Play(HapticPattern pattern);
    // Stops every running effect.
    static void StopAll();
    static bool IsPlaying();
    // The latest patterns played (a bounded window), and how many were played in all.
    static const std::vector<PlayedHaptic>& played();
    static size_t playedCount();
    static void ClearRecord();
};

}  // namespace haptics
