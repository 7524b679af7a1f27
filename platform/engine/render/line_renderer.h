#pragma once
// A line through a list of points, drawn with a width and a colour that run from the first point
// to the last. The points are in world space, or in the object's local space when
// useWorldSpace is off.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts are
    // refused with a warning.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // An index outside the points logs an error and changes nothing (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point; the count follows the list.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool worldSpace) { useWorldSpace_ = worldSpace; }

  protected:
    // The box around the points in the object's space; empty at the origin without points.
    Bounds localBounds() const override;

  private:
    bool CheckIndex(int index, const char* operation) const;

    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
};

}  // namespace engine
