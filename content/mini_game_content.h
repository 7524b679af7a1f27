#pragma once
// What a mini-game adds to the game's content: the kind of its level assets, its scenes and its
// templates.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"

namespace content {

struct MiniGameContent {
    // The "$type" of its level assets.
    std::string levelKind;
    // Makes that kind known to the level loader.
    void (*registerLevelKind)() = nullptr;
    // Its scenes by path, for the build list.
    std::vector<std::pair<std::string, engine::SceneManager::Builder>> scenes;
    // Registers the templates its scenes and level assets name.
    void (*registerTemplates)() = nullptr;
};

// Templates first, then the level kind, then the scenes.
void RegisterMiniGameContent(const MiniGameContent& game);

}  // namespace content
