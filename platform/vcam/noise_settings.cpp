/*
 * Evaluates a noise profile as plain sums of sines, so equal times give equal offsets and time
 * zero gives none.
 */
#include "vcam/noise_settings.h"

#include <cmath>

namespace vcam {

namespace {
float Sum(const std::vector<NoiseSettings::Wave>& waves, float time) {
    float sum = 0;
    for (const auto& w : waves)
        sum += w.Amplitude * std::sin(2.0f * engine::Mathf::PI * w.Frequency * time);
    return sum;
}
}  // namespace

engine::Vector3 NoiseSettings::Axes::Evaluate(float time) const {
    return {Sum(X, time), Sum(Y, time), Sum(Z, time)};
}

}  // namespace vcam
