#include "engine/ui/ui_graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(transform());
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::GroupAlpha(transform());
    return c;
}

}  // namespace engine
