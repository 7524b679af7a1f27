#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_canvas.h"

namespace engine {

namespace {
template <class I>
std::vector<I*> Enabled(const GameObject* object) {
    std::vector<I*> out;
    for (auto& c : object->components())
        if (c->alive() && c->enabled())
            if (auto* i = ComponentCast<I>(c.get())) out.push_back(i);
    return out;
}

void Collect(Transform* transform, std::vector<RectTransform*>& out) {
    if (!transform->gameObject()->activeSelf()) return;
    if (auto* rect = ComponentCast<RectTransform>(transform)) out.push_back(rect);
    for (Transform* child : transform->children())
        Collect(child, out);
}

void Run(ILayoutController* controller, RectTransform::Axis axis) {
    if (axis == RectTransform::Axis::Horizontal)
        controller->SetLayoutHorizontal();
    else
        controller->SetLayoutVertical();
}
}  // namespace

float LayoutUtility::GetPreferredSize(const RectTransform* rect, RectTransform::Axis axis) {
    if (!rect) return 0.0f;
    float size = 0.0f;
    for (ILayoutElement* e : Enabled<ILayoutElement>(rect->gameObject()))
        size = std::max(size, axis == RectTransform::Axis::Horizontal ? e->preferredWidth()
                                                                      : e->preferredHeight());
    return size;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    Canvas* root = nullptr;
    for (Transform* t = rect; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    if (root) root->SetLayoutDirty();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) {
        Log::Warning("LayoutRebuilder: no rectangle to rebuild");
        return;
    }
    if (!root->gameObject()->activeInHierarchy()) return;
    std::vector<RectTransform*> nodes;
    Collect(root, nodes);
    for (auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (auto* c : Enabled<ILayoutSelfController>((*it)->gameObject()))
                Run(c, axis);
        for (RectTransform* node : nodes)
            for (auto* g : Enabled<ILayoutGroup>(node->gameObject()))
                Run(g, axis);
    }
}

}  // namespace engine
