#include "engine/ui/ui_canvas_group.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Calls visit on each group that counts for the transform, nearest first; visit returns false to
// stop.
template <class Visit>
void ForEachGroup(const Transform* transform, Visit visit) {
    for (const Transform* t = transform; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            auto* group = ComponentCast<CanvasGroup>(c.get());
            if (!group || !group->alive() || !group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) {
        Log::Warning("CanvasGroup on " + name() + ": alpha is not a number; using 0");
        alpha = 0.0f;
    }
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::GroupAlpha(const Transform* transform) {
    float alpha = 1.0f;
    ForEachGroup(transform, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform* transform) {
    bool allowed = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const Transform* transform) {
    bool blocks = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
    return blocks;
}

}  // namespace engine
