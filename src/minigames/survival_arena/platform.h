#pragma once
// A floor tile of the arena. Its first child is its fence and its mesh renderer's second material
// is its top; the tile sinks out of the floor and rises back, the fence flips down and up.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "tasks/task.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::SurvivalArena {

class Platform : public engine::Component {
  public:
    static constexpr float kHiddenLocalY = -15;
    static constexpr float kFenceLoweredLocalY = -3;

    engine::Color blinkColor;  // editor-set
    engine::Ref<engine::Transform> fenceTransform;
    std::shared_ptr<engine::Material> topMaterial;

    bool IsActive() const { return isActive; }
    bool IsFenceActive() const { return isFenceActive; }

    // Active; takes the fence (first child; up when its object is active) and the top material
    // (renderer material 1). Either missing is logged and its steps are skipped.
    void Init();
    // Rises to local Y 0, then is active.
    tasks::Task<> Show(float duration);
    // Sinks to local Y -15, then is inactive.
    tasks::Task<> Hide(float duration);
    // The top runs towards blinkColor and back, one way per loop of `duration` seconds; an even
    // count ends on the colour it started from.
    tasks::Task<> Blink(float duration, int loop);
    // Turns the fence to (0, 90, 0) and raises it from -3 to where it stands, then it is up.
    tasks::Task<> ShowFence(float duration);
    // Turns the fence to (0, -90, 0) and moves it from 0 to where it stands, then puts it away.
    tasks::Task<> HideFence(float duration);

  private:
    bool isActive = false;
    bool isFenceActive = false;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
