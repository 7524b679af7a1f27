#pragma once
// Switches a character between its animation and physics bodies, and pushes those bodies with
// an explosion.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames {

class RagdollHandler : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    float radius = 5.0f;
    float power = 10.0f;

    // Collects every body on this object and its children.
    void SetRigidbodies();
    // Physics takes over from the animation.
    void OpenRagdoll();
    // The animation takes over again; the bodies become kinematic.
    void CloseRagdoll();
    // An explosion at the position, or just above this object without one, pushing every body
    // within the radius.
    void AddForce(std::optional<engine::Vector3> position = std::nullopt);
    // The transform of the first body whose object has that name, or null.
    engine::Transform* GetBoneByName(const std::string& boneName) const;

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }

  protected:
    engine::Animator* AnimatorOnObject();

  private:
    void SetBodiesKinematic(bool kinematic);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace Lumoworks::MiniGames
