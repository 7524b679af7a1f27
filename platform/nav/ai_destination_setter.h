#pragma once
// Keeps the path follower on its object heading for a target: every frame the follower's
// destination becomes the target's position. Without a target the destination stays.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace nav {

class AIPath;

class AIDestinationSetter : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;

    void Update() override;

  private:
    engine::Ref<AIPath> ai_;
};

}  // namespace nav
