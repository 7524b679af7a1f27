#include "engine/ui/ui_image.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

namespace {
int OriginCount(Image::FillMethod method) {
    return method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical ? 2 : 4;
}
}  // namespace

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    if (fillOrigin_ >= OriginCount(method)) fillOrigin_ = 0;
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin >= OriginCount(fillMethod_)) {
        Log::Warning(
            fmt::format("Image on {}: fill origin {} does not exist for this fill "
                        "method; using 0",
                        name(), origin));
        origin = 0;
    }
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        Log::Warning("Image on " + name() + ": fill amount is not a number; using 0");
        amount = 0.0f;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size);
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    bool keepsAspect = preserveAspect_ && (type_ == Type::Simple || type_ == Type::Filled);
    if (!keepsAspect || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteAspect = sprite_->size.x / sprite_->size.y;
    Vector2 size = r.width / r.height > spriteAspect ? Vector2(r.height * spriteAspect, r.height)
                                                     : Vector2(r.width, r.width / spriteAspect);
    // The spare room is shared out by the pivot, so the pivot keeps its place in the box.
    Vector2 pivot = rt->pivot();
    return Rect(r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x,
                size.y);
}

}  // namespace engine
