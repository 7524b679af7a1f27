#pragma once
// Shortcuts on the UI model. Each tween's target is the component it changes (it dies with it);
// without the component: an error line and an inactive handle.

#include "engine/core/math.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "tween/tween.h"

namespace tween {

// The group's alpha.
Tween DOFade(engine::CanvasGroup* group, float to, float duration);
// The graphic's colour alpha (images, texts).
Tween DOFade(engine::Graphic* graphic, float to, float duration);
Tween DOColor(engine::Graphic* graphic, engine::Color to, float duration);
Tween DOFillAmount(engine::Image* image, float to, float duration);

Tween DOAnchorPos(engine::RectTransform* rect, engine::Vector2 to, float duration);
Tween DOAnchorPosX(engine::RectTransform* rect, float to, float duration);
Tween DOAnchorPosY(engine::RectTransform* rect, float to, float duration);
Tween DOSizeDelta(engine::RectTransform* rect, engine::Vector2 to, float duration);

// Counts from `from` to `to`, writing each whole number into the text ("12,345" with the
// thousands separator).
Tween DOCounter(engine::Text* text, int from, int to, float duration,
                bool thousandsSeparator = true);

}  // namespace tween
