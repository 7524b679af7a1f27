#pragma once
// The menu of the Failed state: retry the level, or skip it.

#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_menu.h"

namespace Lumoworks::MenuSystem {

class GameFailMenu : public BaseMenu {
  public:
    engine::Ref<engine::Text> multiplierText;

    engine::Text* MultiplierText() const { return multiplierText.get(); }
    // "x ", then the count: x 3.
    void SetText(int count);
    void OnRetryButtonTap();
    // Skips the level (behind the no-internet gate) and reloads.
    void OnNoThanksButtonPressed();

  private:
    bool isClicked = false;
};

}  // namespace Lumoworks::MenuSystem
