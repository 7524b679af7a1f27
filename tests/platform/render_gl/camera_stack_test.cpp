// The passes of a frame: the base camera's canvases, then each drawing overlay camera of its
// stack with its own canvases in stack order, then the screen overlays.

#include "render_gl/camera_stack.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "support/world_fixture.h"

namespace {

using engine::Camera;
using engine::Canvas;
using engine::GameObject;
using render_gl::CameraPass;
using render_gl::CameraPasses;

class CameraStackTest : public testsupport::WorldTest {
  protected:
    static Camera* MakeCamera(const char* name, Camera::RenderType type, float depth) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetRenderType(type);
        camera->SetDepth(depth);
        return camera;
    }
    // Without a camera the canvas keeps its default render mode, which the tests expect to find in
    // the final pass of screen overlays. With one, the mode is set as well as the camera.
    static Canvas* MakeCanvas(const char* name, Camera* camera, int order = 0) {
        auto* canvas = GameObject::CreateWith<engine::RectTransform>(name)->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        if (camera) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
        return canvas;
    }
    struct Expected {
        Camera* camera;
        std::vector<Canvas*> canvases;
    };
    // The size check comes first because the loop indexes both lists. Being a fatal check, it
    // leaves this helper early on a mismatch, so no element past the end is read.
    static void ExpectPasses(const std::vector<CameraPass>& passes,
                             const std::vector<Expected>& expected) {
        ASSERT_EQ(passes.size(), expected.size());
        for (size_t i = 0; i < passes.size(); ++i) {
            EXPECT_EQ(passes[i].camera, expected[i].camera) << "pass " << i;
            EXPECT_EQ(passes[i].canvases, expected[i].canvases) << "pass " << i;
        }
    }
};

// Fills one stack with every kind of entry that must not draw, next to two that must. Only First
// and Second may get passes of their own, in the order they were added and not by depth.
TEST_F(CameraStackTest, OverlayCamerasFollowTheBaseInStackOrderWithTheirOwnCanvases) {
    Camera* base = MakeCamera("Base", Camera::RenderType::Base, 0);
    // Depths that would sort them the other way round.
    Camera* first = MakeCamera("First", Camera::RenderType::Overlay, 5);
    Camera* second = MakeCamera("Second", Camera::RenderType::Overlay, -5);
    // Never put in the stack, so it gets no pass and its canvas must turn up with the base
    // camera's.
    Camera* outside = MakeCamera("Outside", Camera::RenderType::Overlay, 1);
    Camera* inactive = MakeCamera("Inactive", Camera::RenderType::Overlay, 0);
    Camera* disabled = MakeCamera("Disabled", Camera::RenderType::Overlay, 0);
    Camera* baseType = MakeCamera("BaseType", Camera::RenderType::Base, 0);
    auto& stack = base->cameraStack();
    // First appears twice and must still give a single pass, at its first place. The base camera
    // itself and a second camera of base type are in the list too, and neither may be drawn as an
    // overlay.
    for (Camera* c : {first, inactive, second, first, disabled, baseType, base})
        stack.emplace_back(c);
    // Switched off only after being added: whether a camera draws is decided when the passes are
    // made, not when it joins the stack.
    inactive->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    {
        // A destroyed camera is left in the stack.
        Camera* gone = MakeCamera("Gone", Camera::RenderType::Overlay, 0);
        stack.emplace_back(gone);
        // The entry stays in the stack after its camera is gone, so building the passes has to
        // step over it.
        engine::Destroy(gone->gameObject());
    }

    Canvas* onBase = MakeCanvas("OnBase", base);
    Canvas* onFirst = MakeCanvas("OnFirst", first);
    // The higher sorting order places this canvas after OnFirst within the same pass.
    Canvas* onFirstLater = MakeCanvas("OnFirstLater", first, 3);
    Canvas* onSecond = MakeCanvas("OnSecond", second);
    Canvas* onOutside = MakeCanvas("OnOutside", outside);
    Canvas* onInactive = MakeCanvas("OnInactive", inactive);
    Canvas* onDisabled = MakeCanvas("OnDisabled", disabled);
    Canvas* onBaseType = MakeCanvas("OnBaseType", baseType);
    Canvas* screen = MakeCanvas("Screen", nullptr);
    // Cameras that do not draw in the stack keep their canvases in the base pass, in draw order.
    std::vector<Canvas*> rest;
    // All five canvases share sorting order 0, so the expected order is read from the canvas list
    // itself and nothing is assumed about how ties fall. The filter drops the canvases that belong
    // to other passes.
    for (Canvas* c : Canvas::SortingCanvasesInDrawOrder())
        if (c == onBase || c == onOutside || c == onInactive || c == onDisabled || c == onBaseType)
            rest.push_back(c);
    // The last pass has no camera and holds the screen overlays, which are drawn over everything
    // before them.
    ExpectPasses(CameraPasses(base), {{base, rest},
                                      {first, {onFirst, onFirstLater}},
                                      {second, {onSecond}},
                                      {nullptr, {screen}}});
}

TEST_F(CameraStackTest, WithoutABaseCameraEveryCameraCanvasIsInTheFirstPass) {
    Camera* overlay = MakeCamera("Overlay", Camera::RenderType::Overlay, 0);
    Canvas* onOverlay = MakeCanvas("OnOverlay", overlay);
    Canvas* screen = MakeCanvas("Screen", nullptr);
    // Both passes have a null camera here, so only their position tells them apart: camera
    // canvases first, screen overlays second. The overlay camera gets no pass of its own, since
    // there is no base whose stack could hold it.
    ExpectPasses(CameraPasses(nullptr), {{nullptr, {onOverlay}}, {nullptr, {screen}}});
}

}  // namespace
