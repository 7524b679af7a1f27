#pragma once
// The ranges a source's values must keep to. A value outside them (negative, too large, not a
// number) is clamped, with a warning naming `what`, before it reaches the mixer.

#include <string>

namespace audio {

constexpr float kMinVolume = 0;
constexpr float kMaxVolume = 1;
constexpr float kMinPitch = 0;
constexpr float kMaxPitch = 3;

// Not-a-number becomes the lower bound.
float ClampVolume(float volume, const std::string& what);
float ClampPitch(float pitch, const std::string& what);

}  // namespace audio
