#pragma once
// Makes sure the scene has one dependency-injection context, run by hand, and that running it
// makes the framework handler when there is none. It wakes before every other component.

#include <climits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace di {
class SceneContext;
}

namespace Lumoworks::Framework {

class LumoFrameworkInjector : public engine::Component {
  public:
    // Editor-set: an empty scene context, for a scene that has none.
    engine::TemplateRef emptySceneContextTemplate;

    int ExecutionOrder() const override { return INT_MIN; }
    void Awake() override;

    // The context this injector runs: one in its own scene.
    di::SceneContext* Context();

  private:
    // Repairs duplicate popup installers and scene contexts; false when the injector is gone.
    bool ValidateScene();

    engine::Ref<di::SceneContext> context;
};

}  // namespace Lumoworks::Framework
