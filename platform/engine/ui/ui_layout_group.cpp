/*
 * Lines up child rectangles in a row or a column and reports the size that arrangement needs. One
 * routine measures and one places, each for either axis; whether the axis is the one the children
 * follow decides between adding up and treating each child alone. Both read the children's current
 * sizes, so whatever sizes a child must run before the group. Setters, enabling and disabling only
 * mark the layout dirty.
 */
#include "engine/ui/ui_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {
using Axis = RectTransform::Axis;

int Index(Axis axis) {
    return static_cast<int>(axis);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::OnEnable() {
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::OnDisable() {
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(ComponentCast<RectTransform>(transform()));
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children())
        if (auto* rect = ComponentCast<RectTransform>(child))
            if (rect->gameObject()->activeSelf()) out.push_back(rect);
    return out;
}

float HorizontalOrVerticalLayoutGroup::Preferred(Axis axis) const {
    bool along = (axis == Axis::Vertical) == vertical_;
    std::vector<RectTransform*> children = Children();
    float size = 0.0f;
    for (RectTransform* child : children) {
        float s = child->rect().size()[Index(axis)];
        size = along ? size + s : std::max(size, s);
    }
    // A column of three children 20 high with spacing 5 and padding 4 and 6 gives 60 + 10 + 10 =
    // 80.
    if (along && children.size() > 1) size += spacing_ * static_cast<float>(children.size() - 1);
    return size + (axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical());
}

float HorizontalOrVerticalLayoutGroup::preferredWidth() const {
    return Preferred(Axis::Horizontal);
}

float HorizontalOrVerticalLayoutGroup::preferredHeight() const {
    return Preferred(Axis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::Place(Axis axis) {
    auto* self = ComponentCast<RectTransform>(transform());
    if (!self) return;
    int i = Index(axis);
    bool along = (axis == Axis::Vertical) == vertical_;
    bool horizontal = axis == Axis::Horizontal;
    float start = horizontal ? padding_.left : padding_.top;
    float inner =
        self->rect().size()[i] - (horizontal ? padding_.horizontal() : padding_.vertical());
    float fraction =
        horizontal ? HorizontalFraction(childAlignment_) : FractionFromTop(childAlignment_);

    std::vector<RectTransform*> children = Children();
    // The empty case is split off because size() - 1 is unsigned and would wrap to a huge number.
    float total = spacing_ * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    for (RectTransform* child : children)
        total += child->rect().size()[i];
    // With inner 280, children of 100 and 50, spacing 5, start 10 and fraction 0.5, the first
    // begins at 10 + (280 - 155) * 0.5 = 72.5 and the next at 177.5. Children too large for the
    // group make the remainder negative and spill over its edge.
    float position = start + (inner - total) * fraction;

    for (RectTransform* child : children) {
        // Read before the anchors change, since a stretched child's size depends on them. Once the
        // anchors meet, sizeDelta is the whole size.
        float size = child->rect().size()[i];
        // Collapse the child's anchors on this axis to the group's left (or top) edge, keeping
        // its size.
        float edge = horizontal ? 0.0f : 1.0f;
        Vector2 anchorMin = child->anchorMin(), anchorMax = child->anchorMax();
        Vector2 sizeDelta = child->sizeDelta();
        anchorMin[i] = edge;
        anchorMax[i] = edge;
        sizeDelta[i] = size;
        child->SetAnchorMin(anchorMin);
        child->SetAnchorMax(anchorMax);
        child->SetSizeDelta(sizeDelta);

        float offset = along ? position : start + (inner - size) * fraction;
        Vector2 anchored = child->anchoredPosition();
        float pivot = child->pivot()[i];
        // The anchored position points at the pivot and y runs up from the top edge, so a vertical
        // offset is negated: offset 10, size 40 and pivot 0.25 give -(10 + 30) = -40.
        anchored[i] = horizontal ? offset + size * pivot : -(offset + size * (1.0f - pivot));
        child->SetAnchoredPosition(anchored);
        if (along) position += size + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    Place(Axis::Horizontal);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    Place(Axis::Vertical);
}

}  // namespace engine
