/*
 * Pays the level reward once and reloads the game scene when the flying pieces have landed. Before
 * the menu appears, the emoji is set to scale zero and tilted 15 degrees; PlayEmoji animates it
 * from that pose. Its tweens carry the emoji's transform as id, so one Kill ends them on hide or
 * destroy.
 */
#include "presentation/game_won_menu.h"

#include "core/ienumerable_extensions.h"
#include "engine/core/log.h"
#include "flow/scene_service.h"
#include "presentation/currency_service.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MenuSystem {

namespace {
void ReloadGameScene() {
    if (auto* scenes = Lumo::GetService<SceneService>()) scenes->LoadGameScene(true);
}
}  // namespace

void GameWonMenu::SetText(int count) {
    if (multiplierText) multiplierText->SetText("x" + std::to_string(count));
}

void GameWonMenu::PreAppear() {
    BaseMenu::PreAppear();
    if (emojiImage) {
        engine::Transform* t = emojiImage->transform();
        t->SetLocalScale(engine::Vector3::zero());
        emojiImage->SetSprite(IEnumerableExtensions::GetRandom(emojis));
        t->SetLocalEulerAngles({0, 0, 15});
    }
    for (auto& confetti : conffeties)
        if (confetti) confetti->Play();
}

void GameWonMenu::PlayEmoji() {
    if (!emojiImage) return;
    engine::Transform* t = emojiImage->transform();
    tween::DOScale(t, engine::Vector3::one(), 0.25f).SetEase(tween::Ease::OutBack).SetId(*t);
    // Swings between the 15 degrees set in PreAppear and -15. The loop count -1 repeats it without
    // end, so it stops only when killed.
    tween::DOLocalRotate(t, {0, 0, -15}, 1.0f)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::InOutSine)
        .SetId(*t);
    tween::DOLocalMoveY(t, 25, 0.5f)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::InOutSine)
        .SetId(*t);
}

void GameWonMenu::KillEmojiTweens() {
    if (emojiImage) tween::Tweens::Kill(*emojiImage->transform());
}

void GameWonMenu::PostDisappear() {
    BaseMenu::PostDisappear();
    KillEmojiTweens();
}

void GameWonMenu::OnDestroy() {
    BaseMenu::OnDestroy();
    KillEmojiTweens();
}

void GameWonMenu::OnPlayButtonClick() {
    if (isClicked) return;
    // Set before paying, so a second tap while the pieces fly can't pay again.
    isClicked = true;
    auto* currencies = Lumo::GetService<CurrencySystem::CurrencyService>();
    auto money = currencies ? currencies->GetCurrency("Money") : nullptr;
    if (!money) {
        engine::Log::Error("There is no Money currency to pay the level reward; reloading");
        ReloadGameScene();
        return;
    }
    // With 120 stored and a reward of 50, this stores 170 and announces a change of 50. The
    // override 0 forces no piece count.
    money->SetCurrency(money->Currency() + currencies->LevelCompleteCurrency(), {-150, -380},
                       ReloadGameScene, 0);
}

}  // namespace Lumoworks::MenuSystem
