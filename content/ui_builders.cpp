/*
 * Creates interface objects layer by layer: Centred makes the bare rectangle, CentredImage and
 * Label add a graphic to it, and LabelledButton combines an image, a label and GameButton. Each
 * builder returns the component it added last or the rectangle, so callers can go on adjusting it;
 * the object itself is reached through gameObject().
 */
#include "content/ui_builders.h"

#include "engine/core/game_object.h"
#include "presentation/default_button.h"

namespace content::ui {

using engine::GameObject;
using engine::RectTransform;

RectTransform* Stretched(const char* name, engine::Transform* parent) {
    // CreateWith gives the object a RectTransform in place of a plain Transform, which is what
    // makes the cast valid.
    auto* rect = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

RectTransform* Centred(const char* name, engine::Transform* parent, engine::Vector2 size,
                       engine::Vector2 offset) {
    auto* rect = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
    // The anchors stay at their defaults here, unlike in Stretched, so the size delta is the
    // actual size.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Image* CentredImage(const char* name, engine::Transform* parent, engine::Vector2 size,
                            engine::Color color, engine::Vector2 offset) {
    auto* image = Centred(name, parent, size, offset)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text,
                    float fontSize, engine::Vector2 size, engine::Vector2 offset) {
    auto* label = Centred(name, parent, size, offset)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels let taps through; otherwise the text over a button would catch them before the
    // button's image.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* LabelledButton(const char* name, engine::Transform* parent, const std::string& text,
                               engine::Vector2 size, engine::Vector2 offset, engine::Color color) {
    engine::Image* image = CentredImage(name, parent, size, color, offset);
    // The font follows the button's height: 150 gives 67.5, 110 gives 49.5. The label is as large
    // as the button, so long texts need a wider one.
    Label("Label", image->transform(), text, size.y * 0.45f, size);
    return GameButton(*image->gameObject());
}

engine::Button* GameButton(engine::GameObject& object) {
    auto* button = object.AddComponent<engine::Button>();
    // The description takes the object's name, so renaming a button changes it too.
    object.AddComponent<Lumoworks::UISystem::DefaultButton>()->description = object.name();
    return button;
}

}  // namespace content::ui
