#pragma once
// Whether a renderer can be seen from a camera.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Lumoworks::Utilities::RendererExtensions {

// The renderer's world bounds lie inside or cross the camera's view frustum; false without a
// renderer or a camera.
bool IsVisibleFrom(const engine::Renderer* renderer, const engine::Camera* camera);

}  // namespace Lumoworks::Utilities::RendererExtensions
