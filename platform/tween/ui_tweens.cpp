/*
 * Builds tweens on UI components by handing a getter, a setter and an end value to To. The lambdas
 * hold the component as a raw pointer, so each shortcut checks it for null first and then sets it
 * as the tween's target, which ends the tween when the component is destroyed. When the component
 * is missing, the caller gets an empty handle whose calls do nothing.
 */
#include "tween/ui_tweens.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "tween/value_tweens.h"

namespace tween {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Returns true when the component is null, so callers leave before SetTarget dereferences the
// pointer.
bool Missing(const void* component, const char* shortcut, const char* what) {
    if (component) return false;
    engine::Log::ErrorF("Tweens: {} needs {}", shortcut, what);
    return true;
}

std::string CountText(int value, bool separated) {
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    if (separated)
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<size_t>(i), ",");
    // The sign is added last so that it does not count as a digit: -123456 becomes -123,456.
    return value < 0 ? "-" + digits : digits;
}

Tween AnchorAxis(RectTransform* r, int axis, float to, float duration) {
    return To<float>([r, axis] { return r->anchoredPosition()[axis]; },
                     [r, axis](float v) {
                         // Reads the position afresh on each write and replaces one axis, so
                         // tweens on x and y can run side by side on the same rect.
                         Vector2 p = r->anchoredPosition();
                         p[axis] = v;
                         r->SetAnchoredPosition(p);
                     },
                     to, duration)
        .SetTarget(*r);
}

}  // namespace

Tween DOFade(engine::CanvasGroup* g, float to, float duration) {
    if (Missing(g, "DOFade", "a canvas group")) return {};
    return To<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration)
        .SetTarget(*g);
}

Tween DOFade(engine::Graphic* g, float to, float duration) {
    if (Missing(g, "DOFade", "a graphic")) return {};
    return To<float>([g] { return g->color().a; },
                     [g](float a) {
                         // Only alpha is replaced in the current colour, so changes made to red,
                         // green or blue during the fade are kept.
                         Color c = g->color();
                         c.a = a;
                         g->SetColor(c);
                     },
                     to, duration)
        .SetTarget(*g);
}

// Writes all four channels, alpha included, so it competes with a DOFade running on the same
// graphic.
Tween DOColor(engine::Graphic* g, Color to, float duration) {
    if (Missing(g, "DOColor", "a graphic")) return {};
    return To<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration)
        .SetTarget(*g);
}

Tween DOFillAmount(engine::Image* image, float to, float duration) {
    if (Missing(image, "DOFillAmount", "an image")) return {};
    return To<float>([image] { return image->fillAmount(); },
                     [image](float v) { image->SetFillAmount(v); }, to, duration)
        .SetTarget(*image);
}

Tween DOAnchorPos(RectTransform* r, Vector2 to, float duration) {
    if (Missing(r, "DOAnchorPos", "a rect transform")) return {};
    return To<Vector2>([r] { return r->anchoredPosition(); },
                       [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(*r);
}

Tween DOAnchorPosX(RectTransform* r, float to, float duration) {
    return Missing(r, "DOAnchorPosX", "a rect transform") ? Tween()
                                                          : AnchorAxis(r, 0, to, duration);
}

Tween DOAnchorPosY(RectTransform* r, float to, float duration) {
    return Missing(r, "DOAnchorPosY", "a rect transform") ? Tween()
                                                          : AnchorAxis(r, 1, to, duration);
}

Tween DOSizeDelta(RectTransform* r, Vector2 to, float duration) {
    if (Missing(r, "DOSizeDelta", "a rect transform")) return {};
    return To<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, to,
                       duration)
        .SetTarget(*r);
}

// The start is the given number, not what the text shows. With SetRelative, `to` is added to it:
// from 100 with 50 ends at 150.
Tween DOCounter(engine::Text* text, int from, int to, float duration, bool thousandsSeparator) {
    if (Missing(text, "DOCounter", "a text")) return {};
    return To<int>([from] { return from; },
                   [text, thousandsSeparator](int v) {
                       text->SetText(CountText(v, thousandsSeparator));
                   },
                   to, duration)
        .SetTarget(*text);
}

}  // namespace tween
