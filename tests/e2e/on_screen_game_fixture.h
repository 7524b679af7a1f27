#pragma once
// The game with its own content drawn offscreen in a portrait window, played by the bot or through
// the window's events. A part of a frame is measured as the pixels that change when that part
// alone is hidden.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "render_gl/display.h"
#include "support/recording_framework_handler.h"
#include "support/screen_pixels.h"
#include "tools/game_bot.h"

namespace testsupport {

class OnScreenGameTest : public GameContentTest {
  protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    static void SetUpTestSuite() { display_ = render_gl::Display::OpenOffscreen(kWidth, kHeight); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        GameContentTest::SetUp();
        if (!display_) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
        engine::Screen::SetResolution(kWidth, kHeight, 160);
    }

    static bool Playing() {
        using Lumoworks::Lumo;
        using Lumoworks::GameSystem::GameService;
        return Lumo::HasService<GameService>() &&
               Lumo::GetService<GameService>()->CurrentGameState() ==
                   Lumoworks::GameSystem::GameState::Playing;
    }
    // The frame as it is now, drawn again without stepping the game.
    static render_gl::Pixels Draw() {
        display_->Render();
        return display_->ReadFrame();
    }
    // The pixels that differ between the frame and the same one drawn with the objects hidden.
    static int PixelsOf(const std::vector<engine::GameObject*>& objects) {
        const render_gl::Pixels with = Draw();
        for (engine::GameObject* o : objects)
            o->SetActive(false);
        const render_gl::Pixels without = Draw();
        for (engine::GameObject* o : objects)
            o->SetActive(true);
        return DifferingPixels(with, without);
    }
    // The screen area of an element of an overlay canvas.
    static int ScreenArea(const engine::Component& element) {
        const engine::Rect box =
            ScreenBox(*static_cast<engine::RectTransform*>(element.transform()));
        return static_cast<int>(box.width * box.height);
    }

    RecordingFrameworkHandler framework;
    tools::GameBot bot;
    static inline std::unique_ptr<render_gl::Display> display_;
};

}  // namespace testsupport
