#pragma once
// A fresh world drawn offscreen: one hidden window and target for the whole suite, a screen of
// the target's size, and pixel reads with (0, 0) at the bottom-left like screen points.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "render_gl/display.h"
#include "support/screen_pixels.h"
#include "support/world_fixture.h"

namespace rendertest {

class RenderTest : public testsupport::WorldTest {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    static void SetUpTestSuite() { display_ = render_gl::Display::OpenOffscreen(kWidth, kHeight); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        WorldTest::SetUp();
        if (!display_) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
        engine::Screen::SetResolution(kWidth, kHeight, 160);
    }

    render_gl::Display& display() { return *display_; }

    // Runs a frame (its render phase draws) and reads it back.
    render_gl::Pixels Frame() {
        engine::World::Step();
        return display_->ReadFrame();
    }
    static constexpr auto At = &testsupport::PixelAt;
    static constexpr auto Count = &testsupport::CountPixels;

    // A main camera at the point looking along +z.
    static engine::Camera* MakeCamera(engine::Vector3 position = {0, 0, -5}) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        return go->AddComponent<engine::Camera>();
    }
    // An overlay canvas over the screen.
    static engine::RectTransform* MakeCanvas() {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        go->AddComponent<engine::Canvas>();
        return static_cast<engine::RectTransform*>(go->transform());
    }
    // A rectangle with its lower-left corner at (x, y) of the parent's lower-left corner.
    static engine::RectTransform* MakeBox(const char* name, engine::Transform* parent, float x,
                                          float y, float width, float height) {
        auto* rect = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }

  private:
    static inline std::unique_ptr<render_gl::Display> display_;
};

inline bool Reddish(engine::Color32 c) {
    return c.r > 120 && c.g < 60 && c.b < 60;
}
inline bool Bright(engine::Color32 c) {
    return c.r > 128 && c.g > 128 && c.b > 128;
}

}  // namespace rendertest
