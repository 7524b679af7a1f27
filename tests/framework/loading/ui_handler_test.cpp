// The loading screen: its look from the settings, the 0.25 s fade of the loading view, the 1.5 s
// hold, and only then the Loading state that start-up waits for.

#include "framework/loading/ui_handler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "framework/engagement/engagement_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using Lumoworks::Framework::UIHandler;
using State = UIHandler::UIState;

// At this frame time the fade takes 5 frames and the hold 30.
constexpr float kFrame = 0.05f;

class UIHandlerTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        World::SetVirtualFrameTime(kFrame);
        settings = std::make_shared<LumoFrameworkSettings>();
        settings->LogoSprite = engine::Resources::LoadSprite("LumoLogo");
        settings->CompanySprite = engine::Resources::LoadSprite("CompanyLogo");
    }

    static GameObject* Child(const char* name, engine::Transform* parent) {
        return GameObject::CreateWith<engine::RectTransform>(name, parent);
    }

    // Builds the hierarchy that UIHandler expects and wires its public members by hand. The
    // settings are handed over while the object is inactive, so they are in place for whatever
    // waking or starting reads.
    UIHandler* MakeScreen(std::shared_ptr<LumoFrameworkSettings> screenSettings) {
        auto templ = engine::MakeUITemplate("LoadingScreen", [](GameObject& root) {
            auto* ui = root.AddComponent<UIHandler>();
            engine::Transform* t = root.transform();
            ui->introCanvasRoot = Child("Intro", t)->transform();
            ui->backgroundImage = Child("Background", t)->AddComponent<engine::Image>();
            ui->logoGroup = Child("Logos", t)->AddComponent<engine::CanvasGroup>();
            GameObject* loading = Child("Loading", t);
            ui->loadingGroup = loading->AddComponent<engine::CanvasGroup>();
            ui->loadingImagePlaceholder =
                Child("Placeholder", loading->transform())->AddComponent<engine::Image>();
            // The animator sits on the same object as the loading group, while the placeholder
            // image is a child of it.
            ui->loadingAnimator = loading->AddComponent<engine::Animator>();
            // The pairs hold pointers to the members, so the loop fills in the elements of ui
            // itself and not copies of them.
            for (auto [element, name] :
                 {std::pair{&ui->lumoElement, "Lumo"}, std::pair{&ui->companyElement, "Company"}}) {
                element->root = Child(name, ui->logoGroup->transform());
                element->image = element->root->AddComponent<engine::Image>();
            }
        });
        GameObject* object = engine::Instantiate(templ, nullptr, false);
        auto* ui = object->GetComponent<UIHandler>();
        ui->Construct(std::move(screenSettings));
        object->SetActive(true);
        return ui;
    }

    std::shared_ptr<LumoFrameworkSettings> settings;
};

TEST_F(UIHandlerTest, TheLookComesFromTheSettingsAndTheLogosStayHidden) {
    UIHandler* ui = MakeScreen(settings);
    World::Step();
    // The alpha of 1 tells this colour from the BackgroundColor default, whose alpha is 0.69.
    EXPECT_EQ(ui->backgroundImage->color(), (engine::Color{0.14f, 0.13f, 0.13f, 1}));
    EXPECT_EQ(ui->lumoElement.image->sprite(), settings->LogoSprite);
    EXPECT_EQ(ui->companyElement.image->sprite(), settings->CompanySprite);
    // The sprites are assigned although the elements stay inactive and their group transparent, so
    // a set sprite does not mean a visible logo.
    EXPECT_FALSE(ui->lumoElement.root->activeSelf()) << "the logo is never shown";
    EXPECT_FALSE(ui->companyElement.root->activeSelf());
    EXPECT_EQ(ui->logoGroup->alpha(), 0);
    EXPECT_TRUE(ui->loadingAnimator->enabled()) << "no intro: the loading animation plays";
    EXPECT_TRUE(ui->loadingImagePlaceholder->enabled());
}

TEST_F(UIHandlerTest, FadesInForAQuarterSecondHoldsOneAndAHalfThenReportsLoading) {
    // State is static and is read here before any screen exists. It has to start as ShowingLogo,
    // or the wait for Loading further down would prove nothing.
    EXPECT_EQ(UIHandler::State, State::ShowingLogo);
    UIHandler* ui = MakeScreen(settings);
    World::Step();
    // Time is measured from after the first step, when alpha is still 0, so the limits below do
    // not include the starting frame.
    const float started = Time::time();
    EXPECT_EQ(ui->loadingGroup->alpha(), 0) << "the fade starts from 0";
    float last = 0;
    // The extra half frame keeps rounding from deciding the number of steps. The loop ends at
    // about 0.3 s, one frame past the fade, so it also checks that alpha stops at 1.
    while (Time::time() - started < 0.25f + kFrame / 2) {
        World::Step();
        // A fade of 0.25 s rises by 4 per second: after two frames alpha is 0.1 * 4 = 0.4.
        const float expected = std::min(1.0f, (Time::time() - started) * 4);
        EXPECT_NEAR(ui->loadingGroup->alpha(), expected, 1e-4f);
        EXPECT_GE(ui->loadingGroup->alpha(), last);
        last = ui->loadingGroup->alpha();
    }
    World::Step();
    EXPECT_EQ(ui->loadingGroup->alpha(), 1);
    // A fully visible view is not enough; the state must not change until the hold has passed as
    // well.
    EXPECT_EQ(UIHandler::State, State::ShowingLogo);

    // 200 frames are 10 s, far above the expected 1.75 s, so reaching the limit means the state
    // never came.
    ASSERT_TRUE(World::RunUntil([] { return UIHandler::State == State::Loading; }, 200));
    const float loading = Time::time() - started;
    EXPECT_GE(loading, 0.25f + 1.5f);
    EXPECT_LE(loading, 0.25f + 1.5f + 3 * kFrame) << "frame granularity only";
    // The static state would outlive the screen, so Reset must restore it; otherwise a later test
    // would begin in Loading.
    World::Reset();
    EXPECT_EQ(UIHandler::State, State::ShowingLogo) << "a fresh world starts again";
}

TEST_F(UIHandlerTest, TheHoldIsGameTime) {
    MakeScreen(settings);
    World::Step();
    // After 0.5 s the fade is over and about 1.25 s of the hold remain. The 5 s at time scale 0
    // would use that up if the hold ran on real time, and the final 1.5 s are enough to finish it.
    RunSeconds(0.5);
    Time::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_EQ(UIHandler::State, State::ShowingLogo);
    Time::SetTimeScale(1);
    RunSeconds(1.5);
    EXPECT_EQ(UIHandler::State, State::Loading);
}

TEST_F(UIHandlerTest, AnIntroReplacesTheLoadingAnimation) {
    // The template goes into the settings before the screen is made, since the intro is created
    // from them under introCanvasRoot.
    settings->IntroTemplate = engine::MakeUITemplate("IntroAnimation", [](GameObject&) {});
    UIHandler* ui = MakeScreen(settings);
    World::Step();
    ASSERT_EQ(ui->introCanvasRoot->childCount(), 1);
    EXPECT_EQ(ui->introCanvasRoot->GetChild(0)->gameObject()->name(), "IntroAnimation");
    EXPECT_FALSE(ui->loadingAnimator->enabled());
    EXPECT_FALSE(ui->loadingImagePlaceholder->enabled());
    // 2 s cover the 1.75 s of fade and hold, which an intro does not lengthen beyond that.
    RunSeconds(2);
    EXPECT_EQ(UIHandler::State, State::Loading);
}

TEST_F(UIHandlerTest, WithoutSettingsTheScreenStillReportsLoading) {
    UIHandler* ui = MakeScreen(nullptr);
    World::Step();
    // Missing settings cost one message and leave the image white, but the state must still
    // advance, because start-up waits for it.
    EXPECT_EQ(Messages(UIHandler::kTag).size(), 1u);
    EXPECT_EQ(ui->backgroundImage->color(), engine::Color::white());
    RunSeconds(2);
    EXPECT_EQ(UIHandler::State, State::Loading);
}

}  // namespace
