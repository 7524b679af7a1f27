/*
 * Sorts a frame's canvases into camera passes, in drawing order. The base and stack passes are all
 * made before the canvases are walked, so each canvas only has to look up its camera, and the
 * order within a pass follows from the walk.
 */
#include "render_gl/camera_stack.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"

namespace render_gl {

std::vector<CameraPass> CameraPasses(engine::Camera* base) {
    std::vector<CameraPass> passes(1);
    passes[0].camera = base;
    if (base) {
        const std::vector<engine::Camera*> drawing = engine::Camera::allCameras();
        for (const engine::Ref<engine::Camera>& ref : base->cameraStack()) {
            engine::Camera* camera = ref.get();
            if (!camera || camera == base ||
                camera->renderType() != engine::Camera::RenderType::Overlay ||
                std::find(drawing.begin(), drawing.end(), camera) == drawing.end())
                continue;
            if (std::none_of(passes.begin(), passes.end(),
                             [camera](const CameraPass& p) { return p.camera == camera; }))
                passes.push_back({camera, {}});
        }
    }
    CameraPass overlays;
    for (engine::Canvas* canvas : engine::Canvas::SortingCanvasesInDrawOrder()) {
        engine::Camera* camera = canvas->eventCamera();
        if (!camera && canvas->renderMode() != engine::RenderMode::WorldSpace) {
            overlays.canvases.push_back(canvas);
            continue;
        }
        // The search skips the base, which is also the fallback. With base A and B in its stack, a
        // canvas of B goes to B's pass, while one of A, of an unstacked C, or a world-space one
        // without a camera goes to passes[0].
        auto stacked = std::find_if(passes.begin() + 1, passes.end(),
                                    [camera](const CameraPass& p) { return p.camera == camera; });
        (stacked != passes.end() ? *stacked : passes[0]).canvases.push_back(canvas);
    }
    // Added after the walk, as its null camera would otherwise match world-space canvases that
    // have none.
    passes.push_back(std::move(overlays));
    return passes;
}

}  // namespace render_gl
