#pragma once
// The sound names, as constants of nested classes; each constant's value is its name.

#include <string>
#include <utility>
#include <vector>

namespace Lumoworks::SoundSystem {

struct SoundType {
    struct Common {
        static constexpr const char* ButtonDown = "ButtonDown";
        static constexpr const char* ButtonUp = "ButtonUp";
        static constexpr const char* ButtonTap = "ButtonTap";
        static constexpr const char* ButtonInactive = "ButtonInactive";
        static constexpr const char* ButtonEnabled = "ButtonEnabled";
        static constexpr const char* ButtonDisabled = "ButtonDisabled";
        static constexpr const char* ButtonTick = "ButtonTick";
        static constexpr const char* PopupAppear = "PopupAppear";
        static constexpr const char* PopupDisappear = "PopupDisappear";
        static constexpr const char* Confetti = "Confetti";
        static constexpr const char* Swoosh = "Swoosh";
        static constexpr const char* LumoSpawn = "LumoSpawn";
        static constexpr const char* LumoReach = "LumoReach";
        static constexpr const char* Unlock = "Unlock";
    };

    // The editor's drop-down: "Common/ButtonDown" → "ButtonDown", and so on, in order.
    static std::vector<std::pair<std::string, std::string>> GetSoundNames();
};

}  // namespace Lumoworks::SoundSystem
