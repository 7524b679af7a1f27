/*
 * Builds each shortcut from a getter and a setter on the source, after a check that logs and
 * yields an empty handle for null.
 */
#include "tween/audio_tweens.h"

#include "engine/core/log.h"
#include "tween/value_tweens.h"

namespace tween {

namespace {

bool Missing(const audio::AudioSource* source, const char* shortcut) {
    if (source) return false;
    engine::Log::ErrorF("Tweens: {} needs an audio source", shortcut);
    return true;
}

}  // namespace

Tween DOFade(audio::AudioSource* source, float to, float duration) {
    if (Missing(source, "DOFade")) return {};
    // The lambdas hold the raw pointer; the target set at the end ties the tween's life to the
    // source's.
    return To<float>([source] { return source->volume(); },
                     [source](float v) { source->SetVolume(v); }, to, duration)
        .SetTarget(*source);
}

Tween DOPitch(audio::AudioSource* source, float to, float duration) {
    if (Missing(source, "DOPitch")) return {};
    return To<float>([source] { return source->pitch(); },
                     [source](float v) { source->SetPitch(v); }, to, duration)
        .SetTarget(*source);
}

}  // namespace tween
