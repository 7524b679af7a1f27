#pragma once
// A text feedback in a colour of its own whose letters spread to a spacing while it shows.

#include "engine/core/math.h"
#include "presentation/text_feedback.h"

namespace Lumoworks::FeedbackSystem {

class ColoredTextFeedback : public TextFeedback {
  public:
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value) { characterSpacing = value; }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }

    void SetDefaults() override;

  protected:
    void PreAppear() override;
    void PostAppear() override;
    // The label's spacing goes back to 0 as the object goes.
    void PostDisappear() override;

    float characterSpacing = 0;
    engine::Color color = engine::Color::white();
};

}  // namespace Lumoworks::FeedbackSystem
