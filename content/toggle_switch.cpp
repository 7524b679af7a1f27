/*
 * Builds a switch in two halves, because the toggle component has to go on between them.
 * SwitchTrack makes the tappable image, the caller adds its toggle, and DressSwitch then adds the
 * look and hands it the colours, labels, ball and both resting places.
 */
#include "content/toggle_switch.h"

#include "content/palette.h"
#include "content/ui_builders.h"
#include "engine/ui/ui_button.h"
#include "presentation/custom_toggle_button_behaviour.h"

namespace content::ui {

namespace {
const engine::Vector2 kTrackSize{200, 90};
const engine::Color kSwitchOff{0.36f, 0.35f, 0.43f, 1};
// Distance from the centre to either resting place. The ball is 76 wide, so its edge reaches 55 +
// 38 = 93 of the track's 100.
constexpr float kBallTravel = 55;
}  // namespace

engine::GameObject& SwitchTrack(const char* name, engine::Transform* parent,
                                engine::Vector2 offset) {
    engine::Image* track = CentredImage(name, parent, kTrackSize, kSwitchOff, offset);
    track->gameObject()->AddComponent<engine::Button>()->SetTransition(
        engine::Selectable::Transition::None);
    return *track->gameObject();
}

void DressSwitch(engine::GameObject& track) {
    auto* look = track.AddComponent<Lumoworks::UISystem::CustomToggleButtonBehaviour>();
    engine::Transform* t = track.transform();
    // Relies on the image that SwitchTrack put on this object.
    look->background = track.GetComponent<engine::Image>();
    look->onBackgroundColor = kGoGreen;
    look->offBackgroundColor = kSwitchOff;
    // Each label sits on the side the ball leaves free: ON spans -90 to 0, OFF 0 to 90.
    look->onText = Label("OnText", t, "ON", 34, {90, 60}, {-kBallTravel + 10, 0});
    look->offText = Label("OffText", t, "OFF", 34, {90, 60}, {kBallTravel - 10, 0});
    look->fadeTextAmount = 0;
    look->ballOffPosition = Centred("OffPlace", t, {0, 0}, {-kBallTravel, 0});
    look->ballOnPosition = Centred("OnPlace", t, {0, 0}, {kBallTravel, 0});
    look->ball =
        CentredImage("Ball", t, {76, 76}, engine::Color::white(), {-kBallTravel, 0})->transform();
}

}  // namespace content::ui
