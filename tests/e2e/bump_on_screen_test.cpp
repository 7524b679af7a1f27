// A bump round as a person sees it, drawn offscreen while the bot plays: the platform, the riders
// and the counter and timer on the mini-game canvas each show, measured as the pixels that change
// when that part alone is hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_base.h"
#include "minigames/bump/character_counter.h"
#include "render_gl/display.h"
#include "support/recording_framework_handler.h"
#include "support/screen_pixels.h"
#include "tools/game_bot.h"

namespace {

using engine::GameObject;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::GameSystem::GameService;
using Lumoworks::GameSystem::GameState;
namespace bump = Lumoworks::MiniGames::Bump;

class BumpOnScreenTest : public testsupport::GameContentTest {
  protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    static void SetUpTestSuite() { display_ = render_gl::Display::OpenOffscreen(kWidth, kHeight); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        GameContentTest::SetUp();
        if (!display_) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
        engine::Screen::SetResolution(kWidth, kHeight, 160);
        // The first bump level of the game's level set.
        const nlohmann::json save = {
            {"Lumo.LevelService.CurrentLevelNumber", {{"$type", "int"}, {"value", 1}}}};
        engine::files::WriteAtomic(engine::Application::persistentDataPath() + "/Save.dat",
                                   save.dump());
        StartFrom(content::kMainScenePath);
    }

    static bool Playing() {
        return Lumo::HasService<GameService>() &&
               Lumo::GetService<GameService>()->CurrentGameState() == GameState::Playing;
    }
    // The frame as it is now, drawn again without stepping the game.
    static render_gl::Pixels Draw() {
        display_->Render();
        return display_->ReadFrame();
    }
    // The pixels that differ between the frame and the same one drawn with the objects hidden.
    static int PixelsOf(const std::vector<GameObject*>& objects) {
        const render_gl::Pixels with = Draw();
        for (GameObject* o : objects)
            o->SetActive(false);
        const render_gl::Pixels without = Draw();
        for (GameObject* o : objects)
            o->SetActive(true);
        int differing = 0;
        for (size_t i = 0; i + 3 < with.rgba.size(); i += 4)
            if (!std::equal(&with.rgba[i], &with.rgba[i + 4], &without.rgba[i])) ++differing;
        return differing;
    }
    static int ScreenArea(const engine::Component& element) {
        const engine::Rect box =
            testsupport::ScreenBox(*static_cast<engine::RectTransform*>(element.transform()));
        return static_cast<int>(box.width * box.height);
    }

    testsupport::RecordingFrameworkHandler framework;
    tools::GameBot bot;
    static inline std::unique_ptr<render_gl::Display> display_;
};

TEST_F(BumpOnScreenTest, ThePlatformTheRidersAndTheCounterAreOnScreenInPlay) {
    for (int frame = 0; frame < 3600 && !Playing(); ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(Playing());
    // Two seconds of play: the player camera has come to the player, the riders are on their way.
    for (int frame = 0; frame < 120; ++frame) {
        bot.Update();
        World::Step();
    }
    ASSERT_TRUE(Playing());
    auto* round = engine::FindObjectOfType<bump::BumpMiniGameHandler>();
    ASSERT_NE(round, nullptr);

    std::vector<GameObject*> riders;
    for (auto* rider : engine::FindObjectsOfType<bump::CharacterBase>())
        riders.push_back(rider->gameObject());
    ASSERT_GT(riders.size(), 1u);
    bump::CharacterCounter* counter = round->characterCounter.get();
    ASSERT_NE(counter, nullptr);
    engine::Component* timer = round->countDownForGame->timerText.get();

    const int screen = kWidth * kHeight;
    EXPECT_GT(PixelsOf({GameObject::Find("Platform")}), screen / 3) << "the platform fills the view";
    EXPECT_GT(PixelsOf(riders), 40 * static_cast<int>(riders.size())) << "every rider shows";
    EXPECT_GT(PixelsOf({counter->gameObject()}), ScreenArea(*counter) / 2) << "the counter";
    EXPECT_GT(PixelsOf({timer->gameObject()}), ScreenArea(*timer) / 20) << "the timer's digits";
}

}  // namespace
