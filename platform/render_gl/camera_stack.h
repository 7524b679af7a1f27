#pragma once
// What each camera of a frame draws, in order: the base camera's view of the scene with the
// canvases of the base and of any camera outside its stack; then each overlay camera of its stack,
// in stack order, with the canvases bound to it; then the screen-space overlay canvases. Overlay
// cameras draw only their canvases. Within a pass canvases keep their draw order.

#include <vector>

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace render_gl {

struct CameraPass {
    // Null for the screen-space overlays, and for the base pass without a main camera.
    engine::Camera* camera = nullptr;
    std::vector<engine::Canvas*> canvases;
};

// The base pass first (its camera may be null); the stack's cameras that draw: enabled, on
// active objects, of overlay type, not the base itself and each once.
std::vector<CameraPass> CameraPasses(engine::Camera* base);

}  // namespace render_gl
