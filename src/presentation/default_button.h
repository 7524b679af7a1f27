#pragma once
// A game button with nothing added to the base.

#include "presentation/base_button.h"

namespace Lumoworks::UISystem {

class DefaultButton : public BaseButton {};

}  // namespace Lumoworks::UISystem
