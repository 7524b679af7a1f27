#pragma once
// The signal raised when a framework popup closes, and the bus it is raised on (one per scene
// context, shared by the popups, their handler and any other listener).

#include "engine/core/event.h"

namespace Lumoworks::Framework {

class LumoPopup;

struct LumoPopupOnCloseSignal {
    // The popup that closes; it is destroyed right after the signal.
    Lumoworks::Framework::LumoPopup* LumoPopup = nullptr;
};

using LumoPopupSignalBus = engine::Event<const LumoPopupOnCloseSignal&>;

}  // namespace Lumoworks::Framework
