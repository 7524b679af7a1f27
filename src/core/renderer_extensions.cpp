/*
 * Tests the renderer's bounding box, not its exact shape, against the camera's frustum planes once
 * null arguments are ruled out.
 */
#include "core/renderer_extensions.h"

namespace Lumoworks::Utilities::RendererExtensions {

bool IsVisibleFrom(const engine::Renderer* renderer, const engine::Camera* camera) {
    if (!renderer || !camera) return false;
    return engine::Camera::TestPlanesAABB(camera->CalculateFrustumPlanes(), renderer->bounds());
}

}  // namespace Lumoworks::Utilities::RendererExtensions
