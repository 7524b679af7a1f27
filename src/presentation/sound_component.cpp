/*
 * Drives one audio source from editor-set values. Waking caches the source and loads the stored
 * settings into it; setters, fades and playback calls then work on that cached source, and without
 * one they leave everything as it is. Starting or resuming playback also asks the sound service
 * for its switch, while pausing and stopping do not.
 */
#include "presentation/sound_component.h"

#include "audio/audio_range.h"
#include "core/ienumerable_extensions.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "presentation/audio_names.h"
#include "presentation/sound_service.h"
#include "tween/audio_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::SoundSystem {

bool SoundComponent::IsSoundEnabled() const {
    auto* service = Lumo::GetService<SoundService>();
    // A missing service counts as sound off, so Play and UnPause do nothing without one.
    return service && service->IsSoundEnabled();
}

// Discards what the setters changed: after SetVolume(0.2f) the source goes back to the stored
// volume, 0.75 unless edited. Mute has no stored value and is cleared.
SoundComponent& SoundComponent::SetDefaults() {
    auto* source = audioSource.get();
    if (!source) return *this;
    auto* service = Lumo::GetService<SoundService>();
    source->SetOutputAudioMixerGroup(service ? service->SoundMixerGroup() : nullptr);
    source->SetPlayOnAwake(false);
    source->SetClip(clips.empty() ? nullptr : clips.front());
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetMute(false);
    return *this;
}

SoundComponent& SoundComponent::SetClip(audio::AudioClipRef clip) {
    if (auto* source = audioSource.get()) source->SetClip(std::move(clip));
    return *this;
}

SoundComponent& SoundComponent::SetVolume(float value) {
    if (auto* source = audioSource.get()) source->SetVolume(value);
    return *this;
}

SoundComponent& SoundComponent::SetPitch(float value) {
    if (auto* source = audioSource.get()) source->SetPitch(value);
    return *this;
}

SoundComponent& SoundComponent::SetLoop(bool loopStatus) {
    if (auto* source = audioSource.get()) source->SetLoop(loopStatus);
    return *this;
}

SoundComponent& SoundComponent::SetMute(bool muteStatus) {
    if (auto* source = audioSource.get()) source->SetMute(muteStatus);
    return *this;
}

SoundComponent& SoundComponent::SetRandomClip() {
    auto* source = audioSource.get();
    if (clips.size() <= 1) {
        engine::Log::Warning("You have only one clip in clips list. Can't set random clip!");
        return *this;
    }
    if (!source) return *this;
    const audio::AudioClipRef current = source->clip();
    // The predicate leaves out the loaded clip: with clips A, B and C and B loaded, the draw is
    // between A and C.
    source->SetClip(IEnumerableExtensions::GetRandom(
        clips, [&current](const audio::AudioClipRef& c) { return c != current; }));
    return *this;
}

SoundComponent& SoundComponent::SetRandomPitch(float minPitch, float maxPitch) {
    return SetPitch(engine::Random::Range(minPitch, maxPitch));
}

SoundComponent& SoundComponent::SetRandomVolume(float minVolume, float maxVolume) {
    return SetVolume(engine::Random::Range(minVolume, maxVolume));
}

SoundComponent& SoundComponent::FadeToVolume(float value, float duration,
                                             std::function<void()> onComplete) {
    auto* source = audioSource.get();
    if (!source) return *this;
    // Volume and pitch fades share the source as their target, so they cannot overlap: starting
    // one cuts the other short.
    tween::Tweens::Kill(*source);
    auto fade = tween::DOFade(source, audio::ClampVolume(value, "sound " + soundName), duration);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return *this;
}

SoundComponent& SoundComponent::FadeToPitch(float value, float duration,
                                            std::function<void()> onComplete) {
    auto* source = audioSource.get();
    if (!source) return *this;
    tween::Tweens::Kill(*source);
    auto fade = tween::DOPitch(source, audio::ClampPitch(value, "sound " + soundName), duration);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return *this;
}

void SoundComponent::Play() {
    auto* source = audioSource.get();
    if (!source || !IsSoundEnabled()) return;
    // The one-shot takes the clip from the source, not from the list, so a clip chosen by SetClip
    // or SetRandomClip is the one repeated.
    if (source->isPlaying())
        source->PlayOneShot(source->clip());
    else
        source->Play();
}

void SoundComponent::Pause() {
    if (auto* source = audioSource.get()) source->Pause();
}

void SoundComponent::Stop() {
    if (auto* source = audioSource.get()) source->Stop();
}

void SoundComponent::UnPause() {
    auto* source = audioSource.get();
    if (source && IsSoundEnabled()) source->UnPause();
}

void SoundComponent::Awake() {
    // The source must be cached before SetDefaults, which returns early without it.
    audioSource = GetComponent<audio::AudioSource>();
    SetDefaults();
}

void SoundComponent::OnEnable() {
    if (!addToService) return;
    if (auto* service = Lumo::GetService<SoundService>()) service->Add(this);
}

void SoundComponent::OnDisable() {
    // This check has to come first, because the pointer fetched below is used without a null test.
    if (!Lumo::HasService<SoundService>()) return;
    auto* service = Lumo::GetService<SoundService>();
    // Has matches by name but Remove by pointer, so another registered sound of the same name
    // stays in the list.
    if (service->Has(soundName)) service->Remove(this);
}

}  // namespace Lumoworks::SoundSystem
