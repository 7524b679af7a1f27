#pragma once
// Component look-up and copy, renderer bounds and the template test on scene objects.

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace Lumoworks::SceneObjectExtensions {

// The component of type T on the object, added when missing; null without an object.
template <class T>
T* GetOrAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* component = object->GetComponent<T>()) return component;
    return object->AddComponent<T>();
}

// Adds a T to destination and copies the original's serialised fields into it. There is no
// reflection: a type opts in with `static void CopySerializedFields(const T& from, T& to)`;
// without it nothing is copied and the new component keeps its defaults. Null without a
// destination.
template <class T>
T* CopyComponent(engine::GameObject* destination, const T* original) {
    if (!destination) return nullptr;
    T* copy = destination->AddComponent<T>();
    if constexpr (requires(const T& from, T& to) { T::CopySerializedFields(from, to); }) {
        if (original) T::CopySerializedFields(*original, *copy);
    }
    return copy;
}

// The union of the world bounds of the renderers on the object and its active children,
// starting from the first renderer's; empty bounds at the origin when there is none.
engine::Bounds GetBounds(const engine::GameObject* object);
// The same over enabled renderers only.
engine::Bounds GetVisibleBounds(const engine::GameObject* object);
// Multiplies the local scale uniformly by the smallest ratio of target size to visible size
// over x, y and z. Axes on which nothing visible has size are left out; without any the scale
// stays.
void ScaleToBounds(engine::GameObject* object, const engine::Bounds& targetBounds);
// True for a template object that belongs to no loaded scene.
bool IsPrefab(const engine::GameObject* object);

}  // namespace Lumoworks::SceneObjectExtensions
