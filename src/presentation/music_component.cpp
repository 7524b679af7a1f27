/*
 * Drives one audio source for a piece of music through chainable setters, tweened fades and play,
 * pause and stop calls that keep the service's active list current. The volume to return to is
 * held in previousVolume, apart from the source's own volume, which fades move. Each fade first
 * kills the tweens on the source, so the latest request wins. Between Play and the first step of
 * its fade, awaitingStart marks music that is not sounding yet but has not finished either.
 */
#include "presentation/music_component.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_range.h"
#include "core/ienumerable_extensions.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "presentation/audio_names.h"
#include "presentation/music_service.h"
#include "tween/audio_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MusicSystem {

namespace {

// A play position this close to 0 counts as not begun.
constexpr double kStartEpsilon = 0.01;

}  // namespace

// Without a service, music counts as disabled.
bool MusicComponent::IsMusicEnabled() const {
    auto* service = Lumo::GetService<MusicService>();
    return service && service->IsMusicEnabled();
}

const std::vector<engine::Ref<MusicComponent>>& MusicComponent::activeMusicList() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<engine::Ref<MusicComponent>> none;
    auto* service = Lumo::GetService<MusicService>();
    return service ? service->ActiveMusicList() : none;
}

// Looping music never finishes, and neither a pause nor the wait for the first fade step counts as
// an end. Without a source the answer is false.
bool MusicComponent::HasFinished() const {
    const auto* source = audioSource.get();
    return !loop && !awaitingStart && source && !source->isPlaying() && !source->isPaused();
}

MusicComponent& MusicComponent::SetDefaults() {
    auto* source = audioSource.get();
    // Set before the source is checked, so the volume for later fades is known even without one.
    previousVolume = audio::ClampVolume(volume, "music " + musicName);
    if (!source) return *this;
    auto* service = Lumo::GetService<MusicService>();
    source->SetOutputAudioMixerGroup(service ? service->MusicMixerGroup() : nullptr);
    source->SetPlayOnAwake(false);
    source->SetClip(clips.empty() ? nullptr : clips.front());
    // Silent until a fade or SetVolume raises it; the configured level waits in previousVolume.
    source->SetVolume(0);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMute(false);
    return *this;
}

MusicComponent& MusicComponent::SetClip(audio::AudioClipRef clip) {
    if (auto* source = audioSource.get()) source->SetClip(std::move(clip));
    return *this;
}

MusicComponent& MusicComponent::SetVolume(float value) {
    previousVolume = audio::ClampVolume(value, "music " + musicName);
    if (auto* source = audioSource.get()) source->SetVolume(previousVolume);
    return *this;
}

MusicComponent& MusicComponent::SetPitch(float value) {
    if (auto* source = audioSource.get()) source->SetPitch(value);
    return *this;
}

MusicComponent& MusicComponent::SetLoop(bool loopStatus) {
    if (auto* source = audioSource.get()) source->SetLoop(loopStatus);
    return *this;
}

MusicComponent& MusicComponent::SetMute(bool muteStatus) {
    if (auto* source = audioSource.get()) source->SetMute(muteStatus);
    return *this;
}

MusicComponent& MusicComponent::SetRandomClip() {
    auto* source = audioSource.get();
    // A random change needs a second clip to change to.
    if (clips.size() <= 1 || !source) return *this;
    const audio::AudioClipRef current = source->clip();
    // The current clip is left out: with A, B and C and A set, the choice is between B and C.
    source->SetClip(IEnumerableExtensions::GetRandom(
        clips, [&current](const audio::AudioClipRef& c) { return c != current; }));
    return *this;
}

MusicComponent& MusicComponent::SetRandomVolume(float minVolume, float maxVolume) {
    return SetVolume(engine::Random::Range(minVolume, maxVolume));
}

MusicComponent& MusicComponent::SetRandomPitch(float minPitch, float maxPitch) {
    return SetPitch(engine::Random::Range(minPitch, maxPitch));
}

MusicComponent& MusicComponent::FadeToVolume(float value, float duration, Callback onComplete) {
    // Takes the new level at once, not at the end of the fade, so a later Play or UnPause aims for
    // it even if this fade is cut short.
    previousVolume = audio::ClampVolume(value, "music " + musicName);
    auto* source = audioSource.get();
    // The callback is not called in this case.
    if (!source) return *this;
    tween::Tweens::Kill(*source);
    auto fade = tween::DOFade(source, previousVolume, duration);
    if (onComplete)
        fade.OnComplete([self = engine::Ref<MusicComponent>(this), onComplete] {
            if (self) onComplete(self.get());
        });
    return *this;
}

MusicComponent& MusicComponent::FadeToPitch(float value, float duration, Callback onComplete) {
    auto* source = audioSource.get();
    if (!source) return *this;
    // Kills volume fades as well, so a pitch fade and a volume fade started here do not run
    // together.
    tween::Tweens::Kill(*source);
    auto fade = tween::DOPitch(source, audio::ClampPitch(value, "music " + musicName), duration);
    if (onComplete)
        fade.OnComplete([self = engine::Ref<MusicComponent>(this), onComplete] {
            if (self) onComplete(self.get());
        });
    return *this;
}

void MusicComponent::Play(bool stopAll, float crossFadeDuration) {
    auto* service = Lumo::GetService<MusicService>();
    if (!service) return;
    auto& active = service->ActiveMusicList();
    // Playing again does not add a second entry.
    if (std::find(active.begin(), active.end(), this) == active.end()) active.emplace_back(this);
    // Stays set while music is disabled, so HasFinished does not report an entry that never got to
    // start.
    awaitingStart = true;
    if (stopAll) {
        const std::string name = TrimmedName(musicName);
        // A copy, because Stop and the erase below both remove entries from the live list during
        // the loop.
        const auto others = active;
        for (const auto& other : others) {
            // Components that share this one's trimmed name are left running, as is this one.
            if (!other || other == this || TrimmedName(other->MusicName()) == name) continue;
            if (service->IsMusicEnabled())
                other->Stop(crossFadeDuration);
            else
                std::erase(active, other);
        }
    }
    // With music disabled the component stays in the active list but starts no sound.
    if (!service->IsMusicEnabled()) return;
    FadeIn(crossFadeDuration, true);
    if (!loop) service->CleanUp();
}

// The source pauses only when the fade ends. previousVolume is untouched, so UnPause comes back to
// the same level.
void MusicComponent::Pause(float fadeOutDuration) {
    auto* source = audioSource.get();
    if (!source) return;
    tween::Tweens::Kill(*source);
    tween::DOFade(source, 0, fadeOutDuration).OnComplete([source] { source->Pause(); });
}

void MusicComponent::UnPause(float fadeInDuration) {
    if (!IsMusicEnabled()) return;
    FadeIn(fadeInDuration, false);
}

void MusicComponent::Stop(float fadeOutDuration) {
    if (Lumo::HasService<MusicService>()) {
        auto& active = Lumo::GetService<MusicService>()->ActiveMusicList();
        // Leaves the list at once, while the sound is still fading, and drops dead entries along
        // the way.
        std::erase_if(active, [this](const auto& m) { return m == this || m == nullptr; });
    }
    awaitingStart = false;
    auto* source = audioSource.get();
    if (!source) return;
    tween::Tweens::Kill(*source);
    tween::DOFade(source, 0, fadeOutDuration).OnComplete([source] { source->Stop(); });
}

// Raises the volume to previousVolume and starts the source on the tween's first step, not in this
// call.
void MusicComponent::FadeIn(float duration, bool fromStart) {
    auto* source = audioSource.get();
    if (!source) return;
    tween::Tweens::Kill(*source);
    tween::DOFade(source, previousVolume, duration)
        .OnStart([self = engine::Ref<MusicComponent>(this), source, fromStart] {
            if (self) self->awaitingStart = false;
            // A source that is still sounding, for example in the middle of a fade-out, only has
            // its volume raised and keeps its position.
            if (source->isPlaying()) return;
            if (fromStart) {
                source->SetVolume(0);
                source->Play();
            } else if (std::abs(source->time()) < kStartEpsilon) {
                source->Play();
            } else {
                source->UnPause();
            }
        });
}

void MusicComponent::Awake() {
    // Has to come before SetDefaults, which configures nothing on the source while this reference
    // is empty.
    audioSource = GetComponent<audio::AudioSource>();
    if (persist) engine::DontDestroyOnLoad(gameObject());
    SetDefaults();
}

// Registration follows the enabled state: added here, removed in OnDisable.
void MusicComponent::OnEnable() {
    if (auto* service = Lumo::GetService<MusicService>()) service->Add(this);
}

void MusicComponent::OnDisable() {
    // Checks that the service exists before asking for it, since it may be gone when this
    // component is disabled.
    if (Lumo::HasService<MusicService>()) Lumo::GetService<MusicService>()->Remove(this);
}

}  // namespace Lumoworks::MusicSystem
