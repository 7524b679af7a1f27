/*
 * Creates the audio objects of the game scene and connects menu and reward events to them. Sounds
 * are children of one "Sounds" object that also carries their service, while the music service and
 * the tracks stand apart as objects of their own. The event handlers keep no pointer to a service:
 * they ask Lumo for it at the moment they play. The subscriptions belong to the sound service
 * built here, so it has to exist before the events are bound.
 */
#include "content/game_audio.h"

#include <string>

#include "audio/audio_clip.h"
#include "audio/audio_mixer.h"
#include "audio/audio_source.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "presentation/base_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/home_menu.h"
#include "presentation/lumo_flow_handler.h"
#include "presentation/music_component.h"
#include "presentation/music_service.h"
#include "presentation/music_type.h"
#include "presentation/sound_component.h"
#include "presentation/sound_service.h"
#include "presentation/sound_type.h"

namespace content {

namespace {

using engine::GameObject;
using Lumoworks::Lumo;
using Lumoworks::MusicSystem::MusicComponent;
using Lumoworks::MusicSystem::MusicService;
using Lumoworks::MusicSystem::MusicType;
using Lumoworks::SoundSystem::SoundComponent;
using Lumoworks::SoundSystem::SoundService;
using Lumoworks::SoundSystem::SoundType;

// The mixer every sound and track plays through.
const audio::AudioMixerRef& Mixer() {
    // The lambda runs once, on the first call. Later scene builds get the same mixer, so their
    // sound service shares it with the music service that was kept from the first build.
    static const audio::AudioMixerRef mixer = [] {
        auto m = std::make_shared<audio::AudioMixer>("Master");
        m->AddGroup("Sound");
        m->AddGroup("Music");
        return m;
    }();
    return mixer;
}

// One name serves three purposes: the object's name, the key the sound is played by, and the clip
// to load.
void Sound(engine::Transform* parent, const char* name, float volume) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<audio::AudioSource>();
    auto* sound = go->AddComponent<SoundComponent>();
    sound->soundName = name;
    sound->volume = volume;
    // Without a clip the component still exists under its name, with its clip list left as it was.
    if (auto clip = audio::LoadClip(name)) sound->clips = {clip};
}

// Only the object's name gets the suffix: "Menu" makes an object "MenuMusic", while the key and
// the clip name stay "Menu".
void Track(const char* name, float volume) {
    auto* go = GameObject::Create(std::string(name) + "Music");
    go->AddComponent<audio::AudioSource>();
    auto* music = go->AddComponent<MusicComponent>();
    music->musicName = name;
    music->volume = volume;
    music->persist = true;
    if (auto clip = audio::LoadClip(name)) music->clips = {clip};
}

// With no music service registered the call does nothing, so an event may fire before or after the
// service's life.
void PlayMusic(const char* name) {
    if (auto* music = Lumo::GetService<MusicService>()) music->Play(name);
}

void PlaySound(const char* name) {
    if (auto* sounds = Lumo::GetService<SoundService>()) sounds->Play(name);
}

// The menus' and the reward flow's events that play music and sounds.
void BindSceneEvents(engine::Scene& scene, const engine::Component& owner) {
    // Binds the components found at this moment; a menu added to the scene later gets no
    // subscription from here.
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (auto* menu : root->GetComponentsInChildren<Lumoworks::MenuSystem::HomeMenu>(true))
            menu->OnPreAppear().Subscribe(owner.lifetime(),
                                          [] { PlayMusic(MusicType::Common::Menu); });
        for (auto* menu : root->GetComponentsInChildren<Lumoworks::MenuSystem::GamePlayMenu>(true))
            menu->OnPreAppear().Subscribe(owner.lifetime(),
                                          [] { PlayMusic(MusicType::Common::GamePlay); });
        for (auto* menu : root->GetComponentsInChildren<Lumoworks::MenuSystem::GameWonMenu>(true))
            menu->OnPostAppear().Subscribe(owner.lifetime(),
                                           [] { PlaySound(SoundType::Common::Confetti); });
        for (auto* flow : root->GetComponentsInChildren<Lumoworks::LumoFlow::LumoFlowHandler>(true))
            flow->OnLumoReach.Subscribe(owner.lifetime(),
                                        [](double) { PlaySound(SoundType::Common::LumoReach); });
    }
}

}  // namespace

void BuildGameAudio(engine::Scene& scene) {
    // The music service outlives the game scene, like the tracks it keeps.
    if (!engine::FindObjectOfType<MusicService>(true)) {
        // Reached when no music service is found, as on the first build; a later build finds the
        // kept one and skips this block.
        auto* go = GameObject::Create("MusicService");
        go->AddComponent<MusicService>()->musicMixerGroup = Mixer()->FindGroup("Music");
        engine::DontDestroyOnLoad(go);
    }
    Track(MusicType::Common::Menu, 0.5f);
    Track(MusicType::Common::GamePlay, 0.5f);

    auto* sounds = GameObject::Create("Sounds");
    auto* service = sounds->AddComponent<SoundService>();
    service->soundMixerGroup = Mixer()->FindGroup("Sound");
    using Common = SoundType::Common;
    // The six button sounds share one volume, 0.6; the two below have their own.
    for (const char* name : {Common::ButtonDown, Common::ButtonUp, Common::ButtonTap,
                             Common::ButtonInactive, Common::ButtonEnabled, Common::ButtonDisabled})
        Sound(sounds->transform(), name, 0.6f);
    Sound(sounds->transform(), Common::Confetti, 0.7f);
    Sound(sounds->transform(), Common::LumoReach, 0.5f);
    // The sound service owns the music subscriptions too, so they end together with this scene's
    // sounds.
    BindSceneEvents(scene, *service);
}

}  // namespace content
