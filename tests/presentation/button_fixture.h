/*
 * Prepares everything a button needs in order to be pressed and heard, then lets a test make
 * buttons, tap them and compare the sounds and haptic pulses with expected lists. SetUp builds the
 * event system, the canvas, the services and one sound object per button sound, and clears the
 * records last. Make places the buttons, Tap sends the pointer events, and Sounded and Pulsed turn
 * the records into plain lists. The records are static, so a test clears them between steps when
 * it wants to see just the latest.
 */
#pragma once
// Game buttons on a canvas, tapped through the event system, with a sound service that has a
// sound for each name the buttons play; what sounded and pulsed is read from the records.

#include <string>
#include <vector>

#include "audio/audio_record.h"
#include "audio/audio_source.h"
#include "core/data_service.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "haptics/haptics.h"
#include "presentation/sound_component.h"
#include "presentation/sound_service.h"
#include "presentation/sound_type.h"
#include "support/ui_fixture.h"

namespace buttontest {

using engine::GameObject;
using Common = Lumoworks::SoundSystem::SoundType::Common;
using Names = std::vector<std::string>;
using Pulses = std::vector<haptics::HapticPattern>;

class ButtonTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas();
        data = GameObject::Create("Data")->AddComponent<Lumoworks::DataSystem::DataService>();
        sounds = GameObject::Create("Sounds")->AddComponent<Lumoworks::SoundSystem::SoundService>();
        // One clip is shared by all the sounds. They are told apart by the name of the object that
        // plays them, which is why each object is named after its sound.
        auto clip = std::make_shared<audio::AudioClip>();
        clip->name = "blip";
        clip->samples.assign(2205, 1000);
        for (const char* name :
             {Common::ButtonDown, Common::ButtonUp, Common::ButtonTap, Common::ButtonInactive,
              Common::ButtonEnabled, Common::ButtonDisabled}) {
            // The scope lasts until the end of this pass, so the component has its sound name and
            // clip by the time the build is closed.
            engine::World::BuildScope build;
            GameObject* go = GameObject::Create(name);
            go->AddComponent<audio::AudioSource>();
            auto* sound = go->AddComponent<Lumoworks::SoundSystem::SoundComponent>();
            sound->soundName = name;
            sound->clips = {clip};
        }
        // Comes last, so that nothing recorded while the scene was being built shows up in a
        // test's first comparison.
        ClearRecords();
    }

    static void ClearRecords() {
        audio::AudioRecord::Clear();
        haptics::Haptics::ClearRecord();
    }
    // The names of the sounds played since the last clear, in order.
    static Names Sounded() {
        Names names;
        // The record also holds other kinds of action; only the two that begin a sound are listed,
        // in the order in which they were recorded.
        for (const audio::PlayedAudio& p : audio::AudioRecord::played())
            if (p.action == audio::AudioAction::Play || p.action == audio::AudioAction::PlayOneShot)
                names.push_back(p.source);
        return names;
    }
    static Pulses Pulsed() {
        Pulses pulses;
        for (const haptics::PlayedHaptic& p : haptics::Haptics::played())
            pulses.push_back(p.pattern);
        return pulses;
    }

    // A 100 x 100 image with an engine button and the component B, side by side from the left.
    template <class B>
    B* Make(const std::string& name = "Button") {
        // Closes when the function returns, after the image, the button and B are all on the
        // object, so B can find the other two whatever order they were added in.
        engine::World::BuildScope build;
        // The counter shifts each button by 110: x is 10, then 120, then 230. That leaves a gap of
        // 10 between boxes 100 wide, so a tap at one centre can't hit a neighbour.
        engine::RectTransform* rect =
            uitest::MakeBox(name, canvas->transform(), 10 + 110.0f * made++, 10, 100, 100);
        rect->gameObject()->AddComponent<engine::Image>();
        rect->gameObject()->AddComponent<engine::Button>();
        return rect->gameObject()->AddComponent<B>();
    }
    // Works from the box in world space, so the point stays right when the button has been moved
    // or scaled.
    static engine::Vector2 Centre(const engine::Component& c) {
        auto [low, high] = uitest::WorldBox(static_cast<engine::RectTransform*>(c.transform()));
        return {(low.x + high.x) / 2, (low.y + high.y) / 2};
    }
    void Tap(const engine::Component& c) {
        events->PointerDown(0, Centre(c));
        // The centre is worked out again for the release, so that it still falls on the button if
        // the press has changed its size or place. No frame runs between the two events.
        events->PointerUp(0, Centre(c));
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
    Lumoworks::DataSystem::DataService* data = nullptr;
    Lumoworks::SoundSystem::SoundService* sounds = nullptr;

  private:
    int made = 0;
};

}  // namespace buttontest
