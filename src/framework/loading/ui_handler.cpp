/*
 * Applies the settings' look to the loading screen, then fades the loading view in and finally
 * moves State to Loading. The timed part runs as a routine started by ShowIntro, with or without
 * settings, so start-up is not left waiting when they are absent.
 */
#include "framework/loading/ui_handler.h"

#include "di/container.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/lumo_log.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

namespace {

tasks::Task<> ShowLoadingView(engine::Ref<engine::CanvasGroup> loadingGroup) {
    float timer = 0;
    while (timer <= UIHandler::kFadeDuration) {
        // The factor 4 is the inverse of the 0.25 s fade, so 0.1 s gives an alpha of 0.4; the two
        // must change together.
        if (loadingGroup) loadingGroup->SetAlpha(engine::Mathf::Clamp01(timer * 4));
        timer += engine::Time::deltaTime();
        co_await tasks::NextFrame();
    }
    // The last pass can fall short of full alpha, for example 0.96 at 0.24 s.
    if (loadingGroup) loadingGroup->SetAlpha(1);
    co_await tasks::Seconds(UIHandler::kHoldDuration);
    // Set last, because start-up loads the game scene once it sees this state.
    UIHandler::State = UIHandler::UIState::Loading;
}

}  // namespace

void UIHandler::ViewElement::SetSprite(const engine::SpriteRef& sprite) {
    if (image) image->SetSprite(sprite);
    if (root) root->SetActive(sprite != nullptr);
}

void UIHandler::ViewElement::Hide() {
    if (root) root->SetActive(false);
}

void UIHandler::Construct(std::shared_ptr<LumoFrameworkSettings> frameworkSettings) {
    settings = std::move(frameworkSettings);
}

void UIHandler::Start() {
    ApplySettings();
    ShowIntro();
}

void UIHandler::ApplySettings() {
    if (!settings) {
        LumoLog::LogE(kTag, "No framework settings were given; the loading screen keeps its look.");
        return;
    }
    if (backgroundImage) backgroundImage->SetColor(settings->LoadingScreenBackground());
    lumoElement.SetSprite(settings->LogoSprite);
    companyElement.SetSprite(settings->CompanySprite);
    // Has to follow SetSprite, which activates an element that has a sprite and would bring a
    // hidden logo back.
    if (!settings->ShowLogo()) {
        lumoElement.Hide();
        companyElement.Hide();
    }
}

void UIHandler::ShowIntro() {
    if (logoGroup) logoGroup->SetAlpha(0);
    if (loadingGroup) loadingGroup->SetAlpha(0);
    // An intro template takes the place of the built-in animation, so the animator and the
    // placeholder image are switched off.
    if (settings && settings->IntroTemplate) {
        engine::Instantiate(settings->IntroTemplate, introCanvasRoot.get());
        if (loadingAnimator) loadingAnimator->SetEnabled(false);
        if (loadingImagePlaceholder) loadingImagePlaceholder->SetEnabled(false);
    }
    tasks::StartRoutine(*this, ShowLoadingView(loadingGroup));
}

void UIHandler::Inject(di::Container& container) {
    Construct(container.Resolve<LumoFrameworkSettings>());
}

}  // namespace Lumoworks::Framework
