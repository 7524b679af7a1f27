#pragma once
// The second-chance popup: a rewarded video revives the player; declining, or letting the
// countdown run out, skips the level and reloads the game scene.

#include "engine/core/event.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_popup.h"
#include "presentation/fade_panel_extension.h"
#include "tasks/task.h"
#include "tween/sequence.h"

namespace Lumoworks::PopupSystem {

class RevealPopup : public BasePopup {
  public:
    // Editor-set.
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Image> countDownImage;  // drawn with a fill amount
    int countDownTimer = 5;                     // seconds
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Button> rewardedButton;
    float noThanksButtonAppearDelay = 1;  // seconds after the popup has faded in

    // Seconds of game time between a decline and the skip of the level.
    static constexpr float kSkipDelay = 2;

    engine::Event<> OnSecondChanceUsed;
    engine::Event<bool> OnSecondChanceDismissed;

    engine::Text* MultiplierText() const { return multiplierText.get(); }
    // The popup has no count to show.
    void SetText(int /*count*/) {}
    // Bound to the rewarded button.
    void OnRetryButtonTap();
    // Bound to the no-thanks button; also the end of the countdown.
    void OnNoThanksButtonPressed();

  protected:
    void PreAppear() override;
    // The popup ends only by one of its outcomes.
    void OnBackgroundTap() override {}

  private:
    PanelSystem::FadePanelExtension* FadeExtension();
    void BuildCountDown();
    void OnRewardedVideoEnded(bool isWatched);
    tasks::Task<> SkipLevel();

    engine::Ref<PanelSystem::FadePanelExtension> fadePanelExtension;
    bool fadeExtensionSought = false;
    tween::Sequence countDownSequence;
    float counterStartDelay = 0;
    bool isClicked = false;
};

}  // namespace Lumoworks::PopupSystem
