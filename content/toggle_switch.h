#pragma once
// Switches for toggle buttons: a track that takes the taps, a ball that slides to the on or the
// off side, and the ON and OFF labels.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace content::ui {

// The track with the ball and the labels, for the toggle on it; the toggle goes on first.
engine::GameObject& SwitchTrack(const char* name, engine::Transform* parent,
                                engine::Vector2 offset);
void DressSwitch(engine::GameObject& track);

// A switch of the toggle kind T.
template <class T>
T* ToggleSwitch(const char* name, engine::Transform* parent, engine::Vector2 offset) {
    engine::GameObject& track = SwitchTrack(name, parent, offset);
    T* toggle = track.AddComponent<T>();
    toggle->description = name;
    DressSwitch(track);
    return toggle;
}

}  // namespace content::ui
