#include "presentation/reveal_popup.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/lumo.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "flow/game_service.h"
#include "flow/level_service.h"
#include "flow/scene_service.h"
#include "framework/lumo_framework.h"
#include "presentation/no_internet_gate.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::PopupSystem {

PanelSystem::FadePanelExtension* RevealPopup::FadeExtension() {
    if (!fadeExtensionSought) {
        fadeExtensionSought = true;
        fadePanelExtension = GetComponent<PanelSystem::FadePanelExtension>();
        if (!fadePanelExtension)
            engine::Log::Warning(name() +
                                 ": RevealPopup has no FadePanelExtension; the countdown starts "
                                 "without a fade-in delay and a decline hides nothing");
    }
    return fadePanelExtension.get();
}

void RevealPopup::PreAppear() {
    BasePopup::PreAppear();
    BuildCountDown();
}

// On unscaled time, so that it runs while the game stands still. The sequence dies with the
// popup; a missing element leaves its place on the timeline empty.
void RevealPopup::BuildCountDown() {
    countDownSequence.Kill();
    PanelSystem::FadePanelExtension* fade = FadeExtension();
    counterStartDelay = fade ? fade->AppearDelay() + fade->AppearDuration() : 0;
    const float seconds = static_cast<float>(countDownTimer);

    countDownSequence = tween::NewSequence();
    countDownSequence.SetUpdate(true).SetTarget(*this);
    countDownSequence.AppendInterval(seconds);
    if (countDownImage)
        countDownSequence.Insert(
            0, tween::DOFillAmount(countDownImage.get(), 0, seconds).SetEase(tween::Ease::Linear));
    if (countDownText)
        countDownSequence.Insert(0,
                                 tween::DOCounter(countDownText.get(), countDownTimer, 0, seconds)
                                     .SetEase(tween::Ease::Linear));
    if (noThanksButton)
        countDownSequence.Insert(noThanksButtonAppearDelay + counterStartDelay,
                                 tween::DOScale(noThanksButton->transform(), 1.0f, 0.25f));
    engine::Ref<engine::Text> text = countDownText;
    countDownSequence.AppendCallback([text] {
        if (text) tween::DOFade(text.get(), 0, 0.1f);
    });
    if (rewardedButton)
        countDownSequence.Append(
            tween::DOScale(rewardedButton->transform(), 0.0f, 0.2f).SetEase(tween::Ease::InBack));
    else
        countDownSequence.AppendInterval(0.2f);
    // On completion rather than as a last callback: the timeline's end is kept in single
    // precision, so a callback placed exactly there may be passed over.
    countDownSequence.OnComplete([this] { OnNoThanksButtonPressed(); });
}

void RevealPopup::OnRetryButtonTap() {
    if (isClicked) return;
    isClicked = true;
    std::string levelId;
    int levelNumber = 0;
    if (auto* levels = Lumo::GetService<LevelSystem::LevelService>()) {
        levelNumber = levels->CurrentLevelNumber();
        if (auto level = levels->CurrentLevel()) levelId = level->ID();
    }
    const std::string placement =
        fmt::format("gamefailmenuretry_{0}_{1}_rewarded", levelId, levelNumber);
    // The answer may come after the popup is gone: then nothing happens.
    engine::Ref<RevealPopup> self(this);
    LumoFramework::ShowRewardedVideo(placement, [self](bool isWatched) {
        if (self) self->OnRewardedVideoEnded(isWatched);
    });
}

void RevealPopup::OnRewardedVideoEnded(bool isWatched) {
    if (!isWatched) {
        isClicked = false;
        return;
    }
    Disappear();
    OnSecondChanceUsed.Invoke();
}

void RevealPopup::OnNoThanksButtonPressed() {
    countDownSequence.Kill();
    if (isClicked) return;
    isClicked = true;
    if (NoInternetGate::Blocks(*this, isClicked, [this] { OnNoThanksButtonPressed(); })) return;
    engine::Time::SetTimeScale(1);
    OnSecondChanceDismissed.Invoke(true);
    tasks::BindTo(*this, SkipLevel()).Forget();
}

// Only the fade hides the popup, so it stays registered until the reload destroys it.
tasks::Task<> RevealPopup::SkipLevel() {
    if (PanelSystem::FadePanelExtension* fade = FadeExtension())
        fade->Disappear(std::nullopt, std::nullopt);
    co_await tasks::Seconds(kSkipDelay);
    if (auto* game = Lumo::GetService<GameSystem::GameService>()) game->SkipGame();
    if (auto* scenes = Lumo::GetService<SceneService>()) scenes->LoadGameScene(true);
}

}  // namespace Lumoworks::PopupSystem
