/*
 * Runs UI layout in two stages: a change only marks the outermost canvas above a rectangle dirty,
 * and a rebuild collects the active rectangles of a subtree and runs their controllers over that
 * list. The list is in parent-first order, so walking it backwards serves the self-sizing
 * controllers and forwards the groups. Controllers and elements are looked up afresh among the
 * enabled components of each object.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_canvas.h"

namespace engine {

namespace {
template <class I, class F>
void ForEachEnabled(const GameObject* object, F f) {
    for (auto& c : object->components())
        if (c->alive() && c->enabled())
            if (auto* i = ComponentCast<I>(c.get())) f(i);
}

// An inactive object cuts off its whole subtree, while a plain transform is only left out of the
// list and its children are still visited.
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
    // Starting from 0 makes a negative preferred size count as 0.
    float size = 0.0f;
    ForEachEnabled<ILayoutElement>(rect->gameObject(), [&](ILayoutElement* e) {
        size = std::max(size, axis == RectTransform::Axis::Horizontal ? e->preferredWidth()
                                                                      : e->preferredHeight());
    });
    return size;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    Canvas* root = nullptr;
    // Goes on past the first canvas found, so of nested canvases the outermost one is marked.
    for (Transform* t = rect; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    if (root) root->SetLayoutDirty();
}

void LayoutRebuilder::MarkMovedForRebuild(RectTransform* rect) {
    RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    bool arranged = false;
    ForEachEnabled<ILayoutGroup>(parent->gameObject(), [&](ILayoutGroup*) { arranged = true; });
    if (arranged) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) {
        Log::Warning("LayoutRebuilder: no rectangle to rebuild");
        return;
    }
    if (!root->gameObject()->activeInHierarchy()) return;
    // The list of the last rebuild lends its storage; a rebuild started inside this one makes
    // its own.
    static std::vector<RectTransform*> spare;
    std::vector<RectTransform*> nodes = std::move(spare);
    nodes.clear();
    // Gathered once for both axes: a rectangle that a controller adds or activates during the
    // passes waits for another rebuild.
    Collect(root, nodes);
    for (auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            ForEachEnabled<ILayoutSelfController>((*it)->gameObject(),
                                                  [&](ILayoutSelfController* c) { Run(c, axis); });
        for (RectTransform* node : nodes)
            ForEachEnabled<ILayoutGroup>(node->gameObject(),
                                         [&](ILayoutGroup* g) { Run(g, axis); });
    }
    spare = std::move(nodes);
}

}  // namespace engine
