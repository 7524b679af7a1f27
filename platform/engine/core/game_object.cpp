/*
 * Creates scene objects, links them into the hierarchy and keeps their active state current. The
 * scene owns each object and the object owns its components, while the parent, child and root
 * links are plain pointers. World is told of attached components and of activity changes.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    transform_ = transform.get();
    transform_->gameObject_ = this;
    // The transform bypasses Attach(), so its back pointer and awoken flag are set by hand.
    transform_->awoken_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Place(
        std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<Transform>())),
        parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    Scene* scene = parent ? parent->gameObject()->scene_ : World::SceneForNewObjects();
    raw->scene_ = scene;
    scene->objects_.push_back(std::move(object));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        scene->roots_.push_back(raw);
    }
    // Must follow the linking, since it reads the parent: an object placed under an inactive
    // parent turns inactive here.
    raw->UpdateActiveInHierarchy();
    raw->transform_->OnHierarchyChanged();
    return raw;
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    bool active = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // A child depends only on its own flag and this result, so an unchanged result ends the walk.
    // Under an inactive parent, switching activeSelf_ stops here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Transform* child : transform_->children())
        child->gameObject()->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    // Flags are settled for the whole subtree before World hears of the change.
    UpdateActiveInHierarchy();
    transform_->OnHierarchyChanged();
    if (active)
        World::OnActivated(this);
    else
        World::OnDeactivating(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->frameHooks_ = frameHooks;
    // Growing the vector moves only the owning pointers, so raw stays valid.
    components_.push_back(std::move(component));
    World::OnComponentAttached(raw);
}

// Parents come before their children: A with children B and D, and C under B, gives A, B, C, D.
// Inactive objects are included; callers filter.
void GameObject::CollectHierarchy(std::vector<GameObject*>& out) const {
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children())
        child->gameObject()->CollectHierarchy(out);
}

GameObject* GameObject::Find(const std::string& name) {
    // activeInHierarchy() is also false for objects no longer alive, so those are skipped.
    for (GameObject* o : AllGameObjects())
        if (o->activeInHierarchy() && o->name() == name) return o;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* o : AllGameObjects())
        if (o->activeInHierarchy() && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : AllGameObjects())
        if (o->activeInHierarchy() && o->tag_ == tag) out.push_back(o);
    return out;
}

}  // namespace engine
