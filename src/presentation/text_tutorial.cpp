/*
 * Pops the bubble in by scaling its rectangle up from zero and out by scaling it back to zero,
 * after which the game object is destroyed, so a tutorial that has disappeared cannot be shown
 * again. The position comes from AppearPosition, which an anchor can overwrite.
 */
#include "presentation/text_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::TutorialSystem {

void TextTutorial::SetAnchor(engine::RectTransform* anchor) {
    if (!anchor) return;
    anchorRT = anchor;
    engine::Vector3 local = anchor->localPosition();
    SetAppearPosition({local.x, local.y});
}

void TextTutorial::Reposition() {
    if (!anchorRT) return;
    engine::Vector3 local = anchorRT->localPosition();
    SetAppearPosition({local.x, local.y});
    if (RectTransform()) RectTransform()->SetAnchoredPosition(AppearPosition());
}

void TextTutorial::SetDefaults() {
    rotation = 0;
    duration = 0.15f;
    scale = 1;
    text.clear();
    textOffset = {0, 0};
    ease = tween::Ease::OutBack;
    appearPositions = {engine::Vector2()};
}

void TextTutorial::PlayHandAnimation(bool /*isFirst*/) {}

void TextTutorial::PreAppear() {
    if (textArea) textArea->transform()->SetLocalEulerAngles({0, 0, rotation});
    if (engine::RectTransform* rect = RectTransform()) {
        rect->SetAnchoredPosition(AppearPosition());
        // An earlier tween on the rectangle is stopped first, or it could go on writing over the
        // scale set here.
        tween::Tweens::Kill(*rect);
        rect->SetLocalScale(engine::Vector3::zero());
        tween::DOScale(rect, scale, duration).SetEase(ease);
    }
    if (!textArea) return;
    if (!IsBlank(text)) {
        SetText(text, false);
        return;
    }
    // A blank text hides only the text area; the rectangle still scales in.
    engine::Log::Warning("Text is null!");
    textArea->gameObject()->SetActive(false);
}

void TextTutorial::PreDisappear() {
    engine::RectTransform* rect = RectTransform();
    if (!rect) {
        SetDefaults();
        engine::Destroy(gameObject());
        return;
    }
    tween::Tweens::Kill(*rect);
    // The callback runs after duration seconds, by which time the tutorial may be gone, so it
    // holds a Ref and tests it.
    engine::Ref<TextTutorial> self(this);
    tween::DOScale(rect, 0, duration).SetEase(tween::Ease::InBack).OnComplete([self] {
        if (!self) return;
        self->SetDefaults();
        engine::Destroy(self->gameObject());
    });
}

}  // namespace Lumoworks::TutorialSystem
