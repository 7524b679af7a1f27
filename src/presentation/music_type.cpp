/*
 * Builds the name list from the nested constants; a new constant appears only once it is added
 * here.
 */
#include "presentation/music_type.h"

#include "presentation/audio_names.h"

namespace Lumoworks::MusicSystem {

std::vector<std::pair<std::string, std::string>> MusicType::GetMusicNames() {
    return NameEntries(
        {{"Common", {{Common::Menu, Common::Menu}, {Common::GamePlay, Common::GamePlay}}}});
}

}  // namespace Lumoworks::MusicSystem
