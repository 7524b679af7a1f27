/*
 * Finds the graphics under a screen point by walking the canvases, and the graphics in each,
 * backwards through draw order, so the results need no sorting. Each candidate passes the flag and
 * canvas group tests before the ray is tried against its plane.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_rect_transform_utility.h"

namespace engine {

std::vector<RaycastResult> RaycastGraphics(Vector2 screenPosition) {
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases = Canvas::SortingCanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Camera* camera = (*c)->eventCamera();
        // A null camera means an overlay canvas to the ray helpers, so a world-space canvas
        // without one has to be skipped here.
        if ((*c)->renderMode() == RenderMode::WorldSpace && !camera) continue;
        Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPosition);
        std::vector<Graphic*> graphics = (*c)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            RectTransform* rect = graphic->rectTransform();
            if (!graphic->raycastTarget() || !rect) continue;
            if (!CanvasGroup::GroupsBlockRaycasts(rect)) continue;
            Vector2 local;
            if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPosition,
                                                                          camera, local) ||
                !rect->rect().Contains(local))
                continue;
            // Taken back from the local point with z at 0, so the hit lies in the rectangle's own
            // plane.
            Vector3 world = rect->TransformPoint(Vector3(local));
            results.push_back({graphic->gameObject(), graphic, world,
                               Vector3::Dot(world - ray.origin, ray.direction), screenPosition});
        }
    }
    return results;
}

}  // namespace engine
