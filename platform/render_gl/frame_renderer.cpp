/*
 * Draw clears the bound framebuffer, paints the sky, lets the scene pass draw the first camera
 * pass if it has a camera, then draws the canvases of each pass in order. The mesh cache, shape
 * batch and font are shared by the passes.
 */
#include "render_gl/frame_renderer.h"

#include "engine/render/camera.h"
#include "render_gl/camera_stack.h"

namespace render_gl {

namespace {

const engine::Color kSkyTop{0.42f, 0.68f, 0.94f, 1};
const engine::Color kSkyBottom{0.82f, 0.91f, 0.98f, 1};

}  // namespace

// The font must be declared before the passes that take its pointer; it may be null.
FrameRenderer::FrameRenderer()
    : font_(FontAtlas::Load()), scene_(meshes_, batch_, font_.get()), ui_(batch_, font_.get()) {}

void FrameRenderer::DrawSky() {
    // With the depth test off nothing is written to the depth buffer either, so the scene drawn
    // next covers the sky.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Straight in clip space: the whole view, lighter toward the horizon.
    const engine::Vector3 bl{-1, -1, 0}, tl{-1, 1, 0}, tr{1, 1, 0}, br{1, -1, 0};
    const engine::Vector3 first[3] = {bl, tl, tr}, second[3] = {bl, tr, br};
    const engine::Color firstColors[3] = {kSkyBottom, kSkyTop, kSkyTop};
    const engine::Color secondColors[3] = {kSkyBottom, kSkyTop, kSkyBottom};
    batch_.AddTriangle(first, firstColors);
    batch_.AddTriangle(second, secondColors);
    batch_.Draw(engine::Matrix4x4::identity(), font_ ? font_->texture() : 0);
}

void FrameRenderer::Draw() {
    glClearColor(kSkyBottom.r, kSkyBottom.g, kSkyBottom.b, 1);
    glClearDepth(1);
    // glClear obeys the depth mask, so a mask left off would keep the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky();
    const std::vector<CameraPass> passes = CameraPasses(engine::Camera::main());
    if (passes.front().camera) scene_.Draw(*passes.front().camera);
    for (const CameraPass& pass : passes)
        ui_.Draw(pass.canvases);
    // The meshes that are gone give back their buffers.
    meshes_.Prune();
}

}  // namespace render_gl
