/*
 * Keeps a local pose for each node of a hierarchy and derives the world pose from it on demand.
 * Writes store local values and pass through Moved, which marks the node and its descendants out
 * of date; world reads pass through UpdateWorld, which refreshes the ancestors first. World
 * setters convert into the parent's space before they write. Reparenting also keeps the scenes'
 * root lists and the activation hooks in step.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

void Transform::Moved() {
    // A dirty transform's children are dirty already.
    if (worldDirty_) return;
    worldDirty_ = true;
    // Counted only on the change from valid to dirty: ten writes with no world read between them
    // raise it once.
    ++poseVersion_;
    for (Transform* child : children_)
        child->Moved();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The parent comes first, since the lines below read its cached world values directly.
        parent_->UpdateWorld();
        worldPosition_ = parent_->world_.MultiplyPoint3x4(localPosition_);
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis, so under a rotated, unevenly scaled parent this only
        // approximates what world_ does to a shape.
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    inverseStale_ = true;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(Vector3 p) {
    Write(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parentWorld * local = q for local, and normalizes so that rounding does not build up.
    Write(localRotation_,
          (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized());
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (inverseStale_) {
        worldInverse_ = world_.inverse();
        inverseStale_ = false;
    }
    return worldInverse_;
}

void Transform::Translate(Vector3 delta, Space space) {
    // TransformDirection rotates without scaling, so a delta of length 2 moves the object 2 world
    // units in either space.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // With point (1,0,0), a position of (3,0,0) and 180 degrees about the y axis, the offset
    // (2,0,0) becomes (-2,0,0) and the object lands on (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at the transform itself, so it counts as its own child; SetParent relies on
    // this to refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    GameObject* self = gameObject();
    if (Transform* old = parent_) {
        std::erase(old->children_, this);
        // Cleared before the old parent is told, so its callback sees the hierarchy without this
        // child.
        parent_ = nullptr;
        old->OnHierarchyChanged();
    } else if (Scene* scene = self->scene()) {
        std::erase(scene->roots_, self);
    }
    Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make " + name() + " a child of its own descendant " + parent->name());
        return;
    }
    GameObject* self = gameObject();
    // The active state and world pose are read before detaching, while the old parent still
    // determines them.
    bool wasActive = self->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    Scene* from = self->scene();
    Scene* to = parent ? parent->gameObject()->scene() : from;
    if (from != to) {
        std::vector<GameObject*> objects{self};
        // Gathers the whole subtree by index, because push_back can reallocate the list during the
        // walk.
        for (size_t i = 0; i < objects.size(); ++i)
            for (Transform* child : objects[i]->transform()->children())
                objects.push_back(child->gameObject());
        Scene::MoveObjects(objects, from, to);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        to->roots_.push_back(self);
    }
    Moved();
    self->UpdateActiveInHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; on an axis where the
        // parent's scale is 0, the world value is stored as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Moved();
    }
    OnHierarchyChanged();

    bool nowActive = self->activeInHierarchy();
    // The hooks run last, so they see the final parent, scene and pose.
    if (nowActive && !wasActive) World::OnActivated(self);
    if (!nowActive && wasActive) World::OnDeactivating(self);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* scene = gameObject()->scene();
    if (!scene) return 0;
    auto it = std::find(scene->roots_.begin(), scene->roots_.end(), gameObject());
    return static_cast<int>(it - scene->roots_.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C and gives B, C,
    // A.
    std::erase(list, item);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (Scene* scene = gameObject()->scene()) {
        MoveTo(scene->roots_, gameObject(), index);
    }
    OnHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    // The count is one past the last place once the item is removed, and MoveTo clamps it.
    SetSiblingIndex(parent_ ? parent_->childCount() : gameObject()->scene()->rootCount());
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // Only the first child with a matching name is followed; if its subtree lacks the rest of
        // the path, a later sibling of the same name is not tried.
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
