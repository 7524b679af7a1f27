/*
 * Keeps the log of audio actions and the list of live sources in one state object fetched from the
 * world context, so both belong to the current world. Sources register themselves, report their
 * actions and take themselves off again.
 */
#include "audio/audio_record.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "engine/core/recent_record.h"
#include "engine/core/time.h"
#include "engine/core/world_context.h"

namespace audio {

namespace {

struct RecordState {
    engine::RecentRecord<PlayedAudio> played;
    std::vector<AudioSource*> sources;
};

RecordState& S() {
    return engine::WorldContext::Get<RecordState>();
}

}  // namespace

const char* ToString(AudioAction action) {
    switch (action) {
        case AudioAction::Play:
            return "Play";
        case AudioAction::PlayOneShot:
            return "PlayOneShot";
        case AudioAction::Pause:
            return "Pause";
        case AudioAction::UnPause:
            return "UnPause";
        case AudioAction::Stop:
            return "Stop";
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn about a new one left out.
    return "Unknown";
}

const std::vector<PlayedAudio>& AudioRecord::played() {
    return S().played.recent();
}
size_t AudioRecord::playedCount() {
    return S().played.total();
}
void AudioRecord::Clear() {
    S().played.Clear();
}
const std::vector<AudioSource*>& AudioRecord::sources() {
    return S().sources;
}

// Records the source's own volume, without mute or the output group's scaling.
void AudioRecord::Add(const AudioSource& source, AudioAction action, const std::string& clip) {
    S().played.Add({action, source.name(), clip, engine::Time::unscaledTimeAsDouble(),
                    engine::Time::frameCount(), source.volume(), source.pitch()});
}

void AudioRecord::AddSource(AudioSource* source) {
    S().sources.push_back(source);
}

// The list holds plain pointers, so a source must be removed before it dies. The others keep their
// order.
void AudioRecord::RemoveSource(AudioSource* source) {
    std::erase(S().sources, source);
}

}  // namespace audio
