#pragma once
// Position setters, poses, hierarchy walks, layers and proximity searches on transforms.
// Positions are world positions unless a name says local; a null transform does nothing and
// gives the default.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
class Camera;
}

namespace Lumoworks {

// A position and a rotation.
struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

namespace TransformExtensions {

void SetX(engine::Transform* t, float x);
void SetY(engine::Transform* t, float y);
void SetZ(engine::Transform* t, float z);
void SetXY(engine::Transform* t, float x, float y);
void SetXY(engine::Transform* t, engine::Vector2 xy);
void SetXZ(engine::Transform* t, float x, float z);
// The vector's x and y become the position's x and z.
void SetXZ(engine::Transform* t, engine::Vector2 xz);
void AddToPosition(engine::Transform* t, engine::Vector3 delta);

Lumoworks::Pose Pose(const engine::Transform* t);
Lumoworks::Pose LocalPose(const engine::Transform* t);

// World position zero, local rotation identity, local scale one.
void ResetTransformation(engine::Transform* t);
// A new list of the direct children, in order.
std::vector<engine::Transform*> GetChildren(const engine::Transform* t);
// The hierarchy path: "/Root/Child".
std::string GetLongName(const engine::Transform* t);
// Moves the object to the average world position of its direct children, which stay where
// they are. An object without children stays.
void CenterOnChildren(engine::Transform* t);
// The layer of the object and of all its descendants.
void SetLayer(engine::Transform* t, int layer);
// In front of the camera and inside its viewport; false without a transform or a camera.
bool IsVisibleToCamera(const engine::Transform* t, const engine::Camera* camera);
// True for a template object that belongs to no loaded scene.
bool IsPrefab(const engine::Transform* t);
// The position in the local space of the root canvas above the nearest canvas on the object or
// its parents; the zero vector when there is none.
engine::Vector3 GetRootCanvasPosition(const engine::Transform* t);

// Every component of type T on an active object whose position lies at most `proximity` from
// the transform.
template <class T>
std::vector<T*> GetObjectsWithinProximity(const engine::Transform* t, float proximity) {
    std::vector<T*> near;
    if (!t) return near;
    engine::Vector3 center = t->position();
    for (T* component : engine::FindObjectsOfType<T>())
        if (engine::Vector3::Distance(component->transform()->position(), center) <= proximity)
            near.push_back(component);
    return near;
}

}  // namespace TransformExtensions

}  // namespace Lumoworks
