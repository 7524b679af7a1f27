/*
 * Copies the stored text into the label in PreAppear, so SetText alone does not change the label.
 */
#include "presentation/text_feedback.h"

namespace Lumoworks::FeedbackSystem {

void TextFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    text = "Feedback";
}

void TextFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    if (textMesh) textMesh->SetText(text);
}

}  // namespace Lumoworks::FeedbackSystem
