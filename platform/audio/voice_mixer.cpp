/*
 * Adds every live source's voices into one buffer, resampling each clip by linear interpolation.
 * Cursors are matched to voices by serial and marked as seen during the pass; those left unmarked
 * are erased at the end, so a paused voice gets a new cursor at its held position when it returns.
 */
#include "audio/voice_mixer.h"

#include "audio/audio_record.h"
#include "audio/audio_source.h"

namespace audio {

void VoiceMixer::Mix(float* out, int frames) {
    for (auto& [serial, cursor] : cursors_)
        cursor.seen = false;
    for (AudioSource* source : AudioRecord::sources()) {
        const float gain = source->audibleVolume();
        for (const Voice& voice : source->voices()) {
            const auto& samples = voice.clip->samples;
            if (samples.empty()) continue;
            // The voice's position is used only for a new serial; later calls go on from the
            // stored cursor.
            auto [it, added] = cursors_.try_emplace(
                voice.serial, Cursor{voice.position * voice.clip->frequency, true});
            Cursor& cursor = it->second;
            cursor.seen = true;
            // A 22050 Hz clip on a 44100 Hz device at pitch 1 moves 0.5 samples per output frame.
            const double step =
                static_cast<double>(voice.clip->frequency) / frequency_ * source->pitch();
            const double count = static_cast<double>(samples.size());
            const float scale = gain * voice.volumeScale / 32768.0f;
            for (int i = 0; i < frames; ++i) {
                if (cursor.sample >= count) {
                    if (!voice.loops) break;
                    cursor.sample -= count;
                }
                const auto at = static_cast<size_t>(cursor.sample);
                const auto frac = static_cast<float>(cursor.sample - static_cast<double>(at));
                // At 3.25, between samples of 100 and 200, this gives 125. Past the last sample, a
                // loop blends into its first one and other clips into silence.
                const float a = samples[at];
                const float b =
                    at + 1 < samples.size() ? samples[at + 1] : (voice.loops ? samples[0] : 0);
                out[i] += (a + (b - a) * frac) * scale;
                cursor.sample += step;
            }
        }
    }
    std::erase_if(cursors_, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace audio
