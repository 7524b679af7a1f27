#pragma once

namespace engine {
class Scene;
}

namespace content {

// The game scene's sounds and music: a sound per name the buttons, the won menu and the reward
// flow play, and the two music tracks, which persist across scene loads (with the music service,
// made on the first load). "Menu" starts when the home menu appears, "GamePlay" when the playing
// menu does. Built after the scene's menus.
void BuildGameAudio(engine::Scene& scene);

}  // namespace content
