#pragma once
// The menu of the Ready state: starts the game on a tap, or by itself shortly after it starts.

#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "presentation/base_menu.h"
#include "tasks/routine.h"

namespace Lumoworks::MenuSystem {

class HomeMenu : public BaseMenu {
  public:
    engine::Ref<engine::Button> backgroundButton;
    engine::Ref<engine::Button> tapToPlayButton;
    bool autoStartGame = true;
    float autoStartDelay = 0.1f;

    void Start() override;
    // Starts the game once, while it is still Ready; behind the no-internet gate.
    void OnPlayButtonClick();

  protected:
    void PreDisappear() override;

  private:
    tasks::Task<> AutoStart();
    static void StartIfReady();

    bool isClicked = false;
    tasks::Routine autoStartRoutine;
};

}  // namespace Lumoworks::MenuSystem
