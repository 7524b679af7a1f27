/*
 * Edits and reads transforms: single position coordinates, poses, hierarchy paths, layers and
 * canvas-relative positions. The coordinate setters all pass a small change to ChangePosition,
 * which works in world space. The visibility and template tests only add a null check and hand
 * over to the helpers for vectors and scene objects. A null transform is accepted throughout and
 * gives a neutral result or no change.
 */
#include "core/transform_extensions.h"

#include "core/scene_object_extensions.h"
#include "core/vector_extensions.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas.h"

namespace Lumoworks::TransformExtensions {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Reads the world position, lets change edit the copy and writes it back in one call, so
// coordinates that change leaves alone keep their world values.
template <class Change>
void ChangePosition(Transform* t, Change change) {
    if (!t) return;
    Vector3 p = t->position();
    change(p);
    t->SetPosition(p);
}

}  // namespace

void SetX(Transform* t, float x) {
    ChangePosition(t, [&](Vector3& p) { p.x = x; });
}

void SetY(Transform* t, float y) {
    ChangePosition(t, [&](Vector3& p) { p.y = y; });
}

void SetZ(Transform* t, float z) {
    ChangePosition(t, [&](Vector3& p) { p.z = z; });
}

void SetXY(Transform* t, float x, float y) {
    ChangePosition(t, [&](Vector3& p) {
        p.x = x;
        p.y = y;
    });
}

void SetXY(Transform* t, Vector2 xy) {
    SetXY(t, xy.x, xy.y);
}

void SetXZ(Transform* t, float x, float z) {
    ChangePosition(t, [&](Vector3& p) {
        p.x = x;
        p.z = z;
    });
}

void SetXZ(Transform* t, Vector2 xz) {
    // The second component of the pair is the z coordinate, not y.
    SetXZ(t, xz.x, xz.y);
}

void AddToPosition(Transform* t, Vector3 delta) {
    ChangePosition(t, [&](Vector3& p) { p += delta; });
}

Lumoworks::Pose Pose(const Transform* t) {
    if (!t) return {};
    return {t->position(), t->rotation()};
}

Lumoworks::Pose LocalPose(const Transform* t) {
    if (!t) return {};
    return {t->localPosition(), t->localRotation()};
}

// Position is reset in world space, rotation and scale relative to the parent: under a parent at
// (5, 0, 0) the object lands on the world origin, not on its parent.
void ResetTransformation(Transform* t) {
    if (!t) return;
    t->SetPosition(Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

std::vector<Transform*> GetChildren(const Transform* t) {
    if (!t) return {};
    return t->children();
}

// Recurses up to the root, whose null parent gives the empty text that ends it. An "Arm" under a
// "Root" gives "/Root/Arm", so a path starts with a slash.
std::string GetLongName(const Transform* t) {
    if (!t) return "";
    return GetLongName(t->parent()) + "/" + t->name();
}

void CenterOnChildren(Transform* t) {
    if (!t || t->childCount() == 0) return;
    // The children's world positions are put back after the move, which leaves them in place
    // without detaching them (detaching would run their activation hooks).
    std::vector<Vector3> positions;
    Vector3 sum;
    for (Transform* child : t->children()) {
        positions.push_back(child->position());
        sum += child->position();
    }
    // Children at x 2 and 6 put the parent at 4. The early return for no children also keeps this
    // from dividing by zero.
    t->SetPosition(sum / static_cast<float>(positions.size()));
    // Relies on GetChild numbering the children in the order in which children() listed them.
    for (size_t i = 0; i < positions.size(); ++i)
        t->GetChild(static_cast<int>(i))->SetPosition(positions[i]);
}

void SetLayer(Transform* t, int layer) {
    if (!t) return;
    // A stack of its own instead of recursion, so a deep hierarchy does not use up the call stack.
    std::vector<Transform*> stack{t};
    while (!stack.empty()) {
        Transform* current = stack.back();
        stack.pop_back();
        current->gameObject()->SetLayer(layer);
        for (Transform* child : current->children())
            stack.push_back(child);
    }
}

bool IsVisibleToCamera(const Transform* t, const engine::Camera* camera) {
    return t && Vector3Extensions::IsVisibleToCamera(t->position(), camera);
}

bool IsPrefab(const Transform* t) {
    return t && SceneObjectExtensions::IsPrefab(t->gameObject());
}

Vector3 GetRootCanvasPosition(const Transform* t) {
    if (!t) return Vector3::zero();
    auto* canvas = t->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return Vector3::zero();
    // The canvas found may be nested in another, hence the step to its root. The result is in the
    // root canvas's local space; zero can also mean that there was no canvas.
    return canvas->rootCanvas()->transform()->InverseTransformPoint(t->position());
}

}  // namespace Lumoworks::TransformExtensions
