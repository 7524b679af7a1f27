/*
 * Adds a colour and a letter-spacing tween to the base text feedback; each hook runs the base step
 * first and then its own.
 */
#include "presentation/colored_text_feedback.h"

#include "tween/value_tweens.h"

namespace Lumoworks::FeedbackSystem {

void ColoredTextFeedback::SetDefaults() {
    TextFeedback::SetDefaults();
    characterSpacing = 0;
    color = engine::Color::white();
}

void ColoredTextFeedback::PreAppear() {
    TextFeedback::PreAppear();
    if (textMesh) textMesh->SetColor(color);
}

void ColoredTextFeedback::PostAppear() {
    TextFeedback::PostAppear();
    if (!textMesh || !content) return;
    // The tween's callbacks hold their own reference to the label instead of this, and test it on
    // each call, so a label that goes away mid-tween is skipped.
    engine::Ref<engine::Text> label = textMesh;
    tween::To<float>([label] { return label ? label->characterSpacing() : 0.0f; },
                     [label](float spacing) {
                         if (label) label->SetCharacterSpacing(spacing);
                     },
                     characterSpacing, duration)
        .SetId(*content);
}

void ColoredTextFeedback::PostDisappear() {
    TextFeedback::PostDisappear();
    // The tween starts from the label's current spacing, so without this the next show would begin
    // already spread.
    if (textMesh) textMesh->SetCharacterSpacing(0);
}

}  // namespace Lumoworks::FeedbackSystem
