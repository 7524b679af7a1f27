#pragma once
// A toggle button with nothing added to the base: its state is its own.

#include "presentation/base_toggle_button.h"

namespace Lumoworks::UISystem {

class DefaultToggleButton : public BaseToggleButton {};

}  // namespace Lumoworks::UISystem
