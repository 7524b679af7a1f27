#pragma once
// Canvas groups: an alpha, an interactable flag and a raycast-blocking flag for a whole subtree of
// the UI. The enabled groups on an object and its parents combine (alphas multiply, flags must all
// hold) up to and including the first group that ignores its parent groups.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups on the object and its parents give together (1 and true without groups).
    static float GroupAlpha(const Transform* transform);
    static bool GroupsAllowInteraction(const Transform* transform);
    static bool GroupsBlockRaycasts(const Transform* transform);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
