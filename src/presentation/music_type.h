#pragma once
// The music track names, as constants of nested classes; each constant's value is its name.

#include <string>
#include <utility>
#include <vector>

namespace Lumoworks::MusicSystem {

struct MusicType {
    struct Common {
        static constexpr const char* Menu = "Menu";
        static constexpr const char* GamePlay = "GamePlay";
    };

    // The editor's drop-down: "Common/Menu" → "Menu", "Common/GamePlay" → "GamePlay".
    static std::vector<std::pair<std::string, std::string>> GetMusicNames();
};

}  // namespace Lumoworks::MusicSystem
