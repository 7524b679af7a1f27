// The game's own scenes and assets, built in process: every service and template is found.

#include <gtest/gtest.h>

#include <set>

#include "app/mini_games.h"
#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "flow/game_service.h"
#include "flow/scene_service.h"
#include "presentation/camera_service.h"
#include "presentation/colored_text_feedback.h"
#include "presentation/currency_service.h"
#include "presentation/emoji_feedback.h"
#include "presentation/feedback_service.h"
#include "presentation/loading_panel.h"
#include "presentation/menu_service.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "presentation/text_feedback.h"
#include "presentation/text_tutorial.h"
#include "presentation/tutorial_service.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::Lumo;

class ContentTest : public testsupport::WorldTest {};

TEST_F(ContentTest, TheMainSceneLoadsTheGameSceneWithItsServices) {
    // The search path and the registration both come before the load, because the scene is named
    // only by its path and reads its assets while it is built.
    engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
    // Captures from here on, so that the count of warnings at the end covers registration, loading
    // and the feedbacks created below.
    engine::LogCapture log;
    app::RegisterGame();
    engine::SceneManager::LoadScene(content::kMainScenePath, engine::LoadSceneMode::Single);
    // Loading the main scene only begins the work: the game scene follows in later frames, so the
    // world is stepped until it is there, within a bound of 300. The service check comes first and
    // keeps the lookup from running too early. Comparing the whole list means the game scene must
    // be the only active one.
    ASSERT_TRUE(engine::World::RunUntil(
        [] {
            return Lumo::HasService<Lumoworks::SceneService>() &&
                   Lumo::GetService<Lumoworks::SceneService>()->ActiveScenes() ==
                       std::vector<std::string>{content::kGameScenePath};
        },
        300));
    EXPECT_NE(Lumo::GetService<Lumoworks::PanelSystem::PanelService>()
                  ->Get<Lumoworks::PanelSystem::LoadingPanel>(),
              nullptr);
    EXPECT_TRUE(Lumo::HasService<Lumoworks::GameSystem::GameService>());
    EXPECT_TRUE(Lumo::HasService<Lumoworks::CameraSystem::CameraService>());
    auto* currencies = Lumo::GetService<Lumoworks::CurrencySystem::CurrencyService>();
    ASSERT_NE(currencies, nullptr);
    EXPECT_NE(currencies->GetCurrency("Money"), nullptr);
    EXPECT_GT(currencies->LevelCompleteCurrency(), 0);
    // EXPECT rather than ASSERT in the loop, so one run reports every entry that has lost its
    // template.
    for (const auto& entry :
         Lumo::GetService<Lumoworks::PopupSystem::PopupService>()->PopupPrefabs())
        EXPECT_NE(entry.templ, nullptr);
    // An exact count: adding a menu to the game scene or removing one has to change this number
    // too.
    EXPECT_EQ(Lumo::GetService<Lumoworks::MenuSystem::MenuService>()->Menus().size(), 5u);
    auto* tutorials = Lumo::GetService<Lumoworks::TutorialSystem::TutorialService>();
    ASSERT_NE(tutorials, nullptr);
    for (const auto& entry : tutorials->HandTutorialPrefabs())
        EXPECT_NE(entry.templ, nullptr);
    EXPECT_NE(tutorials->Create<Lumoworks::TutorialSystem::TextTutorial>(), nullptr);
    namespace FeedbackSystem = Lumoworks::FeedbackSystem;
    auto* feedbacks = Lumo::GetService<FeedbackSystem::FeedbackService>();
    ASSERT_NE(feedbacks, nullptr);
    EXPECT_EQ(feedbacks->FeedbackPrefabs().size(), 3u);
    EXPECT_NE(feedbacks->Create<FeedbackSystem::ColoredTextFeedback>(), nullptr);
    auto* emoji = feedbacks->Create<FeedbackSystem::EmojiFeedback>();
    ASSERT_NE(emoji, nullptr);
    // A set, so repeated kinds collapse: nine entries with one kind listed twice would give 8 and
    // fail the count below.
    std::set<FeedbackSystem::EmojiType> kinds;
    for (const auto& detail : emoji->EmojiSprites()) {
        EXPECT_NE(detail.emojiSprite, nullptr);
        kinds.insert(detail.type);
    }
    EXPECT_EQ(kinds.size(), 9u) << "a face for every kind";
    // Held in a Ref because the feedback goes away by itself after its show. The Ref then tests as
    // empty, which the wait below relies on; a raw pointer would stay non-null and dangle.
    engine::Ref<FeedbackSystem::TextFeedback> text(
        feedbacks->Create<FeedbackSystem::TextFeedback>());
    ASSERT_TRUE(text);
    // Text, position and scale are all set before Appear starts the show.
    text->SetText("Bump!");
    text->SetAppearPosition({-50, 550});
    text->SetScale(1.75f);
    text->Appear();
    EXPECT_EQ(text->textMesh->text(), "Bump!");
    EXPECT_TRUE(engine::World::RunUntil([&] { return !text; }, 120)) << "gone after its show";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "should be"), 0) << "every asset reads cleanly";
    // The search paths are shared by the whole process, so they are cleared for the tests that run
    // after this one.
    engine::Resources::ClearSearchPaths();
}

}  // namespace
