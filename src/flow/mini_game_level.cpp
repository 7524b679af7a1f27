/*
 * Adds the mini-game fields to what BaseLevel reads from the asset.
 */
#include "flow/mini_game_level.h"

namespace Lumoworks::LevelSystem::MiniGame {

void MiniGameLevel::Read(const engine::AssetReader& reader) {
    BaseLevel::Read(reader);
    reader.Read("miniGameType", miniGameType);
    reader.Read("miniGameScene", miniGameScene);
    // Only JSON integers are accepted; an entry such as 2.0 makes the callback return false.
    reader.ReadList<int>("miniGameOrder", miniGameOrder, [](const nlohmann::json& item, int& id) {
        if (!item.is_number_integer()) return false;
        id = item.get<int>();
        return true;
    });
}

}  // namespace Lumoworks::LevelSystem::MiniGame
