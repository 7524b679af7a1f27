/*
 * Keeps a rectangle's anchored position and its transform's local position in step. Place writes
 * the local position from the anchored values and remembers what it wrote; a later mismatch means
 * the object was moved from outside, and SyncSelf turns that move into an anchored position.
 * Setters take up such moves first, then change their value, place again and mark the layout where
 * needed. The position fields are mutable so that const readers can sync too.
 */
#include "engine/ui/ui_rect_transform.h"

#include "engine/ui/ui_layout.h"

namespace engine {

namespace {
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    return ComponentCast<RectTransform>(parent());
}

// With a parent 200 wide, anchors 0.25 and 0.75 and sizeDelta -20, the width is 200 * 0.5 - 20 =
// 80, from -40 to 40 at pivot 0.5. Under a parent that is no rectangle, sizeDelta is the whole
// size.
Rect RectTransform::rect() const {
    RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2::zero();
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    Rect parent = p ? p->rect() : Rect();
    Vector2 low = parent.position() + Vector2::Scale(parent.size(), anchorMin_);
    Vector2 high = parent.position() + Vector2::Scale(parent.size(), anchorMax_);
    return low + Vector2::Scale(high - low, pivot_);
}

void RectTransform::Place() const {
    Vector2 reference = AnchorReference();
    Vector3 next(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y,
                 localPosition().z);
    const_cast<RectTransform*>(this)->SetLocalPosition(next);
    written_ = next;
    writtenParent_ = parent();
    writtenReference_ = reference;
}

void RectTransform::SyncSelf() const {
    Vector3 local = localPosition();
    if (!Same(local, written_)) {
        // Moved through the Transform API; after a reparent the new parent's reference counts.
        Vector2 reference = parent() == writtenParent_ ? writtenReference_ : AnchorReference();
        // The old reference counts because the parent may have been resized since: written 15 from
        // reference 10 and moved to 18 gives 8, even if the reference is now 20, and Place then
        // writes 28.
        anchoredPosition_ = Vector2(local.x, local.y) - reference;
    }
    Place();
}

void RectTransform::Sync() const {
    if (RectTransform* p = parentRect()) p->Sync();
    SyncSelf();
}

// Stops at a child that is no rectangle: rectangles below it measure against a zero-size parent
// and do not depend on this size.
void RectTransform::SyncTree() const {
    SyncSelf();
    for (Transform* child : children())
        if (auto* r = ComponentCast<RectTransform>(child)) r->SyncTree();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (Same(anchorMin_, anchor)) return;
    // Must come before the change: after a reparent the offset is measured with the current
    // anchors, which still have to be the old ones.
    Sync();
    anchorMin_ = anchor;
    SyncTree();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (Same(anchorMax_, anchor)) return;
    Sync();
    anchorMax_ = anchor;
    SyncTree();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (Same(pivot_, pivot)) return;
    Sync();
    pivot_ = pivot;
    SyncTree();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    // Compared after Sync, which may itself have changed the value. The size is untouched, so the
    // children keep their local positions and Place alone is enough.
    bool moved = !Same(anchoredPosition_, position);
    anchoredPosition_ = position;
    Place();
    if (moved) LayoutRebuilder::MarkMovedForRebuild(this);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (Same(sizeDelta_, size)) return;
    Sync();
    sizeDelta_ = size;
    SyncTree();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    // At pivot 0.5, sizeDelta 100 and position 0, moving the lower offset from -50 to -30 gives
    // position 10 and sizeDelta 80, which leaves the upper offset at 50. offsetMin() has already
    // synced, so this direct write survives the Sync in SetSizeDelta.
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(change, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - change);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(change, pivot_);
    SetSizeDelta(sizeDelta_ + change);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* p = parentRect();
    float parentSize = p ? p->rect().size()[i] : 0.0f;
    Vector2 delta = sizeDelta_;
    // Anchors 0 and 1 in a parent 200 wide and a size of 150 give 150 - 200 = -50.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::OnHierarchyChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // The matrix depends on the placement of the ancestors as well, so they are synced before it
    // is read.
    Sync();
    GetLocalCorners(corners);
    Matrix4x4 toWorld = localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

}  // namespace engine
