#pragma once
// The menus of the game scene, one per game state, and the money counter on the won menu.

namespace engine {
class Transform;
}

namespace content {

void BuildMenus(engine::Transform* canvas);

}  // namespace content
