#pragma once
// The canvas the menus are on, as the mini-game kit asks the menu service for it.

namespace engine {
class Canvas;
}

namespace Lumoworks::MenuSystem {

class IMenuCanvas {
  public:
    virtual ~IMenuCanvas() = default;
    virtual engine::Canvas* Canvas() = 0;
};

}  // namespace Lumoworks::MenuSystem
