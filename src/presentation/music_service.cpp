/*
 * Keeps the registered tracks, which lookups by name search, apart from the active ones, which the
 * pause, un-pause, stop and clean-up passes walk. Playback itself is left to the components: a
 * call here finds the tracks and hands each one a 1 s fade. Both lists hold references that turn
 * null when a track is destroyed, so the code skips or erases nulls before it uses an entry.
 */
#include "presentation/music_service.h"

#include <algorithm>

#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "presentation/audio_names.h"
#include "presentation/music_component.h"
#include "tasks/awaitables.h"

namespace Lumoworks::MusicSystem {

using SaveSystem::SaveService;

bool MusicService::IsMusicEnabled() const {
    return SaveService::Get<bool>(SaveKeyPrefix() + ".IsMusicEnabled", true);
}

// The value is saved before the tracks are told, because a track's UnPause works only while the
// switch reads as on. Listeners run before the fades begin.
void MusicService::SetIsMusicEnabled(bool value) {
    SaveService::Set<bool>(SaveKeyPrefix() + ".IsMusicEnabled", value);
    OnMusicStatusChanged.Invoke(value);
    if (value)
        UnPauseAll();
    else
        PauseAll();
}

// Null and an already registered track are ignored. A second track with the same trimmed name is
// never listed; one that does not persist stays alive, merely unregistered.
void MusicService::Add(MusicComponent* music) {
    if (!music) return;
    if (std::find(musicList.begin(), musicList.end(), music) != musicList.end()) return;
    const std::string name = TrimmedName(music->MusicName());
    for (MusicComponent* other : Live(musicList)) {
        if (TrimmedName(other->MusicName()) != name) continue;
        engine::Log::Info("Multiple music items added: " + music->MusicName());
        if (music->Persist()) {
            engine::Log::Info("Destroying duplicate: " + music->MusicName());
            engine::Destroy(music->gameObject());
        }
        return;
    }
    std::erase(musicList, nullptr);
    musicList.emplace_back(music);
}

void MusicService::Remove(MusicComponent* music) {
    // A track being destroyed already reads as null.
    std::erase(musicList, nullptr);
    // A track that Add refused ends here, so it is not stopped.
    if (std::find(musicList.begin(), musicList.end(), music) == musicList.end()) return;
    music->Stop(1);
    std::erase(musicList, music);
}

bool MusicService::Has(const std::string& name) const {
    const std::string wanted = TrimmedName(name);
    for (MusicComponent* m : Live(musicList))
        if (TrimmedName(m->MusicName()) == wanted) return true;
    return false;
}

MusicComponent* MusicService::Get(const std::string& name) const {
    const std::string wanted = TrimmedName(name);
    for (MusicComponent* m : Live(musicList))
        if (TrimmedName(m->MusicName()) == wanted) return m;
    engine::Log::Warning("Can't find music: " + name);
    return nullptr;
}

void MusicService::Play(const std::string& name) {
    auto* music = Get(name);
    if (!music) {
        engine::Log::Warning("Can't find music: " + name);
        return;
    }
    music->Play(true, 1);
}

void MusicService::PauseAll() {
    for (MusicComponent* m : Live(activeMusicList))
        m->Pause(1);
}

void MusicService::UnPauseAll() {
    for (MusicComponent* m : Live(activeMusicList))
        m->UnPause(1);
}

// Stop takes the track off activeMusicList, so the loop walks the separate list that Live returns;
// erasing from a vector while iterating over it would invalidate the iterators.
void MusicService::StopAll() {
    for (MusicComponent* m : Live(activeMusicList))
        m->Stop(1);
}

void MusicService::TransitionToSnapshot(const audio::AudioMixerSnapshotRef& snapshot,
                                        float duration) {
    if (snapshot) snapshot->TransitionTo(duration);
}

void MusicService::CleanUp() {
    if (cleanUpRoutine.IsRunning()) return;
    cleanUpRoutine = tasks::StartRoutine(*this, CleanUpLoop());
}

tasks::Task<> MusicService::CleanUpLoop() {
    while (true) {
        // Destroyed tracks go first; otherwise their null entries would keep the list from
        // becoming empty and the loop from ending.
        std::erase(activeMusicList, nullptr);
        if (activeMusicList.empty()) break;
        for (MusicComponent* m : Live(activeMusicList))
            if (m->HasFinished()) m->Stop(1);
        co_await tasks::Seconds(waitFor1Second);
    }
    // The loop has ended by itself, so the handle is emptied and a later CleanUp can start a new
    // one.
    cleanUpRoutine = {};
}

// Copies the non-null entries in list order as plain pointers, meant for immediate use and not for
// keeping.
std::vector<MusicComponent*> MusicService::Live(
    const std::vector<engine::Ref<MusicComponent>>& list) {
    std::vector<MusicComponent*> live;
    for (const auto& m : list)
        if (m) live.push_back(m.get());
    return live;
}

}  // namespace Lumoworks::MusicSystem
