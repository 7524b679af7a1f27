#pragma once
// What the collision hooks receive. The pointers are valid during the hook only.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards this one.
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative while the shapes overlap.
    float separation = 0;
};

// A contact seen from one side: the fields describe the other collider.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    // The other side's velocity minus this side's, before the step.
    Vector3 relativeVelocity;
    // The impulse the step applied to resolve the contact, on this side.
    Vector3 impulse;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts.at(static_cast<size_t>(index));
    }
};

}  // namespace engine
