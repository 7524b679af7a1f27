#pragma once
// Rectangle transforms: a rectangle placed by anchors inside the parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (a point when min equals max, a stretch
// otherwise). anchoredPosition places the pivot relative to the anchor reference point (the
// anchors' box interpolated by the pivot); sizeDelta is the size beyond the anchors' box. The local
// position follows from these; moving the object through the Transform API (local or world
// position, a reparent that keeps the world pose) moves the anchored position instead.

#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Fractions of the rectangle; the point the rectangle rotates and scales around.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    // The lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    // The upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // In local space: the pivot is at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // Sets sizeDelta so that the rectangle has that size along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent when it is a rectangle transform.
    RectTransform* parentRect() const;

  protected:
    void OnHierarchyChanged() override;

  private:
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    // Takes up a position written through the Transform API, then places the rectangle; the
    // ancestors first.
    void Sync() const;
    void SyncSelf() const;
    // After a change of size, anchors or pivot: this rectangle and every rectangle below it.
    void SyncTree() const;
    void Place() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    // What the last placement wrote, to tell writes through the Transform API apart.
    mutable Vector3 written_;
    mutable const Transform* writtenParent_ = nullptr;
    mutable Vector2 writtenReference_;
};

}  // namespace engine
