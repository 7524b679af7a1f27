// Red-light-green-light as a person sees it in the window, drawn offscreen and driven through SDL's
// event queue with the mouse: the tutorial text goes at the first hold, the runners' numbers are
// drawn during play but never under the home menu or the second-chance popup, and the light's
// caption stays clear of the player.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/radar_scroll_bar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "on_screen_game_fixture.h"
#include "presentation/camera_service.h"
#include "presentation/home_menu.h"
#include "presentation/loading_panel.h"
#include "presentation/reveal_popup.h"
#include "presentation/text_tutorial.h"
#include "support/screen_pixels.h"

namespace {

using engine::Rect;
using engine::Vector3;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
using testsupport::CountPixels;
using testsupport::ScreenBox;
namespace rlgl = Lumoworks::MiniGames::RedLightGreenLight;

class RedLightGreenLightOnScreenTest : public testsupport::OnScreenGameTest {
  protected:
    // Frames of the game at most for anything awaited (two minutes of play).
    static constexpr int kFrameLimit = 7200;

    void SetUp() override {
        OnScreenGameTest::SetUp();
        if (IsSkipped()) return;
        StartFrom(content::kMainScenePath);
    }
    // Every test starts with the button up.
    void TearDown() override {
        if (display_) {
            Release();
            display_->PollEvents();
        }
        OnScreenGameTest::TearDown();
    }

    // One frame of the game as the window runs it: the queued events, then the frame.
    static void Frame() {
        display_->PollEvents();
        World::Step();
    }
    static bool FramesUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kFrameLimit && !condition(); ++frame)
            Frame();
        return condition();
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }
    // The left mouse button at a window point ((0, 0) at the top-left).
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void Click(Vector3 screenPoint) {
        const int x = static_cast<int>(screenPoint.x),
                  y = kHeight - static_cast<int>(screenPoint.y);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }
    // Where the player holds: low on the screen, clear of every button.
    static void Hold() { Mouse(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight * 4 / 5); }
    static void Release() { Mouse(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight * 4 / 5); }

    static GameState State() {
        return Lumo::HasService<GameService>() ? Lumo::GetService<GameService>()->CurrentGameState()
                                               : GameState::Ready;
    }
    static rlgl::RedLightGreenLightMiniGameHandler* Round() {
        return engine::FindObjectOfType<rlgl::RedLightGreenLightMiniGameHandler>();
    }
    static Lumoworks::MenuSystem::HomeMenu* Home() {
        return engine::FindObjectOfType<Lumoworks::MenuSystem::HomeMenu>();
    }
    // The home menu is up over a laid-out level, the loading overlay gone.
    static bool HomeMenuUp() {
        return FramesUntil([] {
            auto* loading = engine::FindObjectOfType<Lumoworks::PanelSystem::LoadingPanel>();
            return Round() && Home() && Home()->IsVisible() && loading && !loading->IsVisible() &&
                   !loading->IsDisappearing();
        });
    }
    // A click on the home menu's button starts play.
    static void StartPlaying() {
        ASSERT_TRUE(HomeMenuUp());
        auto* home = Home();
        const Vector3 button =
            Centre(*static_cast<engine::RectTransform*>(home->tapToPlayButton->transform()));
        Click(button);
        ASSERT_EQ(State(), GameState::Playing);
        Frames(90);  // the cameras have come to the player
    }

    static Vector3 Centre(const engine::RectTransform& rect) {
        const Rect box = ScreenBox(rect);
        return {box.center().x, box.center().y, 0};
    }

    // How many pixels of the frame the runners' numbers make: the frame against the same one
    // drawn with every number blank.
    static int PixelsOfTheNumbers() {
        const render_gl::Pixels with = Draw();
        std::vector<std::pair<engine::TextMesh*, std::string>> texts;
        for (auto* runner : engine::FindObjectsOfType<rlgl::CharacterBase>())
            if (engine::TextMesh* number = runner->numberHolder.get()) {
                texts.emplace_back(number, number->text);
                number->text.clear();
            }
        const render_gl::Pixels without = Draw();
        for (auto& [number, text] : texts)
            number->text = text;
        return testsupport::DifferingPixels(with, without);
    }
};

TEST_F(RedLightGreenLightOnScreenTest, TheTutorialTextGoesOnceThePlayerHolds) {
    StartPlaying();
    auto* bubble = engine::FindObjectOfType<Lumoworks::TutorialSystem::TextTutorial>();
    ASSERT_NE(bubble, nullptr) << "the first level asks for its text";
    const Rect box = ScreenBox(*static_cast<engine::RectTransform*>(bubble->textArea->transform()));
    // The bubble's dark box, whatever lies behind it.
    auto dark = [](engine::Color32 c) { return c.r < 70 && c.g < 70 && c.b < 70; };
    const int before = CountPixels(Draw(), box, dark);
    ASSERT_GT(before, box.width * box.height / 2) << "the bubble is on screen";

    Hold();
    ASSERT_TRUE(FramesUntil(
        [] { return !engine::FindObjectOfType<Lumoworks::TutorialSystem::TextTutorial>(); }));
    EXPECT_EQ(Round()->SpawnedPlayer()->characterState, rlgl::CharacterState::Moving);
    EXPECT_LT(CountPixels(Draw(), box, dark), before / 10) << "nothing of the bubble is left";
}

TEST_F(RedLightGreenLightOnScreenTest, TheNumbersAreDrawnInPlayButNotUnderTheHomeMenuOrThePopup) {
    ASSERT_TRUE(HomeMenuUp());
    // The view the game scene opens with, over the runners and their numbers.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Transform* ready = Lumo::GetService<Lumoworks::CameraSystem::CameraService>()
                                   ->GameReadyVirtualCamera()
                                   ->transform();
    camera->transform()->SetPositionAndRotation(ready->position(), ready->rotation());
    EXPECT_EQ(PixelsOfTheNumbers(), 0) << "under the home menu";

    StartPlaying();
    EXPECT_GT(PixelsOfTheNumbers(), 0) << "in play";

    Hold();  // through the red light, to be shot
    ASSERT_TRUE(FramesUntil([] {
        auto* popup = engine::FindObjectOfType<Lumoworks::PopupSystem::RevealPopup>();
        return popup && popup->IsVisible();
    }));
    EXPECT_EQ(PixelsOfTheNumbers(), 0) << "under the second-chance popup";
}

TEST_F(RedLightGreenLightOnScreenTest, TheLightsCaptionIsClearOfThePlayerStandingAndRunning) {
    StartPlaying();
    rlgl::RadarScrollBar* bar = Round()->radar->radarScrollBar.get();
    const Rect caption = ScreenBox(*static_cast<engine::RectTransform*>(bar->textParent.get()));
    auto clearOfThePlayer = [&](const char* when) {
        engine::Camera* camera = engine::Camera::main();
        rlgl::Player* player = Round()->SpawnedPlayer();
        ASSERT_NE(player, nullptr);
        // The player from the ground to its number, a little wider than its body.
        const Vector3 feet = player->transform()->position();
        const Vector3 right = camera->transform()->right() * 0.6f;
        float left = 1e9f, bottom = 1e9f, rightmost = -1e9f, top = -1e9f;
        for (float height : {0.0f, 1.0f, 2.2f, 2.8f})
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 point =
                    camera->WorldToScreenPoint(feet + Vector3(0, height, 0) + right * side);
                left = std::min(left, point.x);
                rightmost = std::max(rightmost, point.x);
                bottom = std::min(bottom, point.y);
                top = std::max(top, point.y);
            }
        EXPECT_FALSE(caption.Overlaps({left, bottom, rightmost - left, top - bottom})) << when;
    };
    clearOfThePlayer("standing");
    Hold();
    Frames(90);
    ASSERT_EQ(Round()->SpawnedPlayer()->characterState, rlgl::CharacterState::Moving);
    clearOfThePlayer("running");
}

}  // namespace
