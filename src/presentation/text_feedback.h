#pragma once
// A feedback that pops up a word.

#include <string>

#include "engine/ui/ui_text.h"
#include "presentation/base_feedback.h"

namespace Lumoworks::FeedbackSystem {

class TextFeedback : public BaseFeedback {
  public:
    engine::Ref<engine::Text> textMesh;  // editor-set

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void SetDefaults() override;

  protected:
    // The label shows the text.
    void PreAppear() override;

    std::string text = "Feedback";
};

}  // namespace Lumoworks::FeedbackSystem
