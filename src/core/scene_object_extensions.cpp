/*
 * Merges the boxes of an object's renderers into one, scales the object to fit a target box, and
 * tells template objects from those in a loaded scene. Both bounds functions go through one helper
 * and differ only in whether disabled renderers count. Scaling measures with the enabled-only
 * variant, so a hidden renderer has no influence on the fit.
 */
#include "core/scene_object_extensions.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace Lumoworks::SceneObjectExtensions {

using engine::Bounds;

namespace {

// The optional separates "nothing found yet" from a real box. Starting from an empty box instead
// would pull the origin into the union: renderers spanning x 5..7 and 9..10 must give 5..10, not
// 0..10.
Bounds UnionOfRenderers(const engine::GameObject* object, bool enabledOnly) {
    if (!object) return Bounds();
    std::optional<Bounds> bounds;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>()) {
        if (enabledOnly && !renderer->enabled()) continue;
        if (bounds)
            bounds->Encapsulate(renderer->bounds());
        else
            bounds = renderer->bounds();
    }
    return bounds.value_or(Bounds());
}

bool IsEditorPlatform(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::LinuxEditor ||
           platform == engine::RuntimePlatform::WindowsEditor ||
           platform == engine::RuntimePlatform::OSXEditor;
}

}  // namespace

Bounds GetBounds(const engine::GameObject* object) {
    return UnionOfRenderers(object, false);
}

Bounds GetVisibleBounds(const engine::GameObject* object) {
    return UnionOfRenderers(object, true);
}

void ScaleToBounds(engine::GameObject* object, const Bounds& targetBounds) {
    if (!object) return;
    engine::Vector3 visible = GetVisibleBounds(object).size();
    engine::Vector3 target = targetBounds.size();
    float factor = std::numeric_limits<float>::infinity();
    // With a visible size of (2, 4, 0) and a target of (4, 4, 4) the ratios are 2 and 1, z is
    // skipped, and the factor is 1.
    for (int axis = 0; axis < 3; ++axis)
        if (visible[axis] > 0.0f) factor = std::min(factor, target[axis] / visible[axis]);
    // Infinity still standing means no axis had size; multiplying by it would ruin the scale.
    if (factor == std::numeric_limits<float>::infinity()) return;
    engine::Transform* t = object->transform();
    t->SetLocalScale(t->localScale() * factor);
}

bool IsPrefab(const engine::GameObject* object) {
    if (!object) return false;
    if (IsEditorPlatform(engine::Application::platform()) && !engine::Application::isPlaying()) {
        engine::Log::Error("IsPrefab works at runtime only!");
        return false;
    }
    const engine::Scene* scene = object->scene();
    if (!scene) return true;
    // Scenes of the build list are loaded scenes; of the others only the listed ones (the
    // default scene) and the scene of objects kept across loads are.
    if (scene->buildIndex() >= 0 || scene == engine::SceneManager::persistentScene()) return false;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i) == scene) return false;
    return true;
}

}  // namespace Lumoworks::SceneObjectExtensions
