/*
 * Looks up the sound service on each call, so a service registered later is picked up.
 */
#include "presentation/ui_sound.h"

#include "core/lumo.h"
#include "presentation/sound_service.h"

namespace Lumoworks::UISystem {

void PlayUISound(const std::string& name) {
    if (Lumo::HasService<SoundSystem::SoundService>())
        Lumo::GetService<SoundSystem::SoundService>()->Play(name);
}

}  // namespace Lumoworks::UISystem
