#pragma once
// The UI hit test: every raycast target under a screen point, top-most first.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    // Where the screen point's ray meets the graphic, and how far along the ray.
    Vector3 worldPosition;
    float distance = 0.0f;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The enabled raycast-target graphics of the visible canvases whose rectangle contains the screen
// point, leaving out those under a canvas group that does not block raycasts. Top-most first:
// canvases in reverse draw order (Canvas::SortingCanvasesInDrawOrder), and within a canvas later
// graphics (children, later siblings) first. Brings the canvases up to date first.
std::vector<RaycastResult> RaycastGraphics(Vector2 screenPosition);

}  // namespace engine
