/*
 * Both public functions share one clamp, which passes a value in range silently and logs a warning
 * on each call with one outside it.
 */
#include "audio/audio_range.h"

#include <cmath>

#include "engine/core/log.h"

namespace audio {

namespace {

float Clamp(float value, float min, float max, const char* quantity, const std::string& what) {
    // Not-a-number fails both comparisons and so falls through to the clamping. A volume of 1.5
    // becomes 1.
    if (value >= min && value <= max) return value;
    const float clamped = std::isnan(value) ? min : (value < min ? min : max);
    engine::Log::WarningF("Audio: {} {} of {} is outside [{}, {}]; using {}", quantity, value, what,
                          min, max, clamped);
    return clamped;
}

}  // namespace

float ClampVolume(float volume, const std::string& what) {
    return Clamp(volume, kMinVolume, kMaxVolume, "volume", what);
}

float ClampPitch(float pitch, const std::string& what) {
    return Clamp(pitch, kMinPitch, kMaxPitch, "pitch", what);
}

}  // namespace audio
