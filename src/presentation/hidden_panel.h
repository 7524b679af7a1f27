#pragma once

#include "presentation/base_panel.h"

namespace Lumoworks::PanelSystem {

// A panel that hides itself 10 seconds of game time after each show.
class HiddenPanel : public BasePanel {
  protected:
    void PostAppear() override;
};

}  // namespace Lumoworks::PanelSystem
