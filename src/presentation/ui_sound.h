#pragma once
// The sounds of the buttons, played by name through the sound service; silent while no sound
// service is registered.

#include <string>

namespace Lumoworks::UISystem {

void PlayUISound(const std::string& name);

}  // namespace Lumoworks::UISystem
