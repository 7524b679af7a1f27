/*
 * Lists the sound name constants as pairs and passes them on under the group "Common".
 */
#include "presentation/sound_type.h"

#include "presentation/audio_names.h"

namespace Lumoworks::SoundSystem {

std::vector<std::pair<std::string, std::string>> SoundType::GetSoundNames() {
    std::vector<std::pair<std::string, std::string>> common;
    // Kept by hand: a constant added to Common appears in the result only once it is named here
    // too.
    for (const char* name :
         {Common::ButtonDown, Common::ButtonUp, Common::ButtonTap, Common::ButtonInactive,
          Common::ButtonEnabled, Common::ButtonDisabled, Common::ButtonTick, Common::PopupAppear,
          Common::PopupDisappear, Common::Confetti, Common::Swoosh, Common::LumoSpawn,
          Common::LumoReach, Common::Unlock})
        common.emplace_back(name, name);
    return NameEntries({{"Common", common}});
}

}  // namespace Lumoworks::SoundSystem
