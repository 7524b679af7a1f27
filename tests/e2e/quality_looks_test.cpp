// The quality level in the running game as a player sees it: the game scene restores the saved
// level, and a lower level draws the same screen from a smaller frame.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/render/quality_settings.h"
#include "flow/game_service.h"
#include "flow/optimization_service.h"
#include "game_content_fixture.h"
#include "support/offscreen_frames.h"
#include "support/screen_pixels.h"

namespace {

using engine::QualitySettings;
using engine::World;
using Lumoworks::Lumo;
using Lumoworks::OptimizationService;
using testsupport::OffscreenFrames;

// How far a colour may move before a pixel counts as drawn differently.
constexpr int kTolerance = 24;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class QualityLooksTest : public testsupport::GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        frames = std::make_unique<OffscreenFrames>(kWidth, kHeight);
        if (!frames->available()) GTEST_SKIP() << "No display can be opened (run under xvfb-run)";
    }
    void TearDown() override {
        frames.reset();
        GameContentTest::TearDown();
    }

    // The game from the main scene to its home menu, drawn on the way.
    void StartTheGame() {
        StartFrom(content::kMainScenePath);
        for (int i = 0; i < 1200 && !Lumo::HasService<Lumoworks::GameSystem::GameService>(); ++i)
            frames->Step();
        for (int i = 0; i < 120; ++i)
            frames->Step();
        ASSERT_TRUE(Lumo::HasService<OptimizationService>());
    }

    std::unique_ptr<OffscreenFrames> frames;
};

TEST_F(QualityLooksTest, TheGameSceneRestoresTheSavedLevel) {
    const nlohmann::json save = {
        {"Lumo.OptimizationService.CurrentQualityLevel", {{"$type", "int"}, {"value", 1}}}};
    engine::files::WriteAtomic(engine::Application::persistentDataPath() + "/Save.dat",
                               save.dump());
    StartTheGame();
    EXPECT_EQ(QualitySettings::current().name, "Low");
    EXPECT_EQ(frames->display().qualityFrame().drawnSize(), (engine::Vector2Int{169, 300}));
}

TEST_F(QualityLooksTest, LoweringTheLevelChangesTheScreenAndKeepsItsSize) {
    StartTheGame();
    EXPECT_EQ(QualitySettings::current().name, "High") << "the content's default";
    const render_gl::Pixels high = frames->Redraw();
    auto* service = Lumo::GetService<OptimizationService>();
    while (service->CanDecreaseQuality())
        service->DecreaseQualityLevel();
    EXPECT_EQ(QualitySettings::current().name, "Very Low");
    const render_gl::Pixels lowest = frames->Redraw();
    ASSERT_EQ(lowest.width, high.width);
    ASSERT_EQ(lowest.height, high.height);
    EXPECT_EQ(frames->display().qualityFrame().drawnSize(),
              (engine::Vector2Int{kWidth / 2, kHeight / 2}));
    // Text and edges grow coarse, the colours stay.
    const int differing = testsupport::DifferingPixels(high, lowest, kTolerance);
    EXPECT_GT(differing, kWidth * kHeight / 100);
    EXPECT_LT(differing, kWidth * kHeight / 2);
}

}  // namespace
