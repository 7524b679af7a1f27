#pragma once
// What the mini-game handler base asks of the tutorial system for its level's default text. The
// text tutorial stays the tutorial system's type: the handler only keeps a handle on it.

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Lumoworks::TutorialSystem {

class TextTutorial;

class ITextTutorials {
  public:
    virtual ~ITextTutorials() = default;
    // A new text tutorial showing the text at the anchor, or at the appear position without
    // one; nothing when none can be made.
    virtual engine::Ref<TextTutorial> ShowTextTutorial(const std::string& text,
                                                       engine::RectTransform* anchor,
                                                       engine::Vector2 appearPosition) = 0;
    virtual void SetTextTutorialText(TextTutorial& tutorial, const std::string& text,
                                     bool withAnimation) = 0;
    // Stops its tweens and hides it.
    virtual void HideTextTutorial(TextTutorial& tutorial) = 0;
};

}  // namespace Lumoworks::TutorialSystem
