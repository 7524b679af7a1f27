#pragma once
// Shortcuts on audio sources. Each tween's target is the source: it dies with the source, and
// killing the source's tweens (Tweens::Kill) ends every fade on it. Without a source: an error
// line and an inactive handle.

#include "audio/audio_source.h"
#include "tween/tween.h"

namespace tween {

// The volume.
Tween DOFade(audio::AudioSource* source, float to, float duration);
// The pitch.
Tween DOPitch(audio::AudioSource* source, float to, float duration);

}  // namespace tween
