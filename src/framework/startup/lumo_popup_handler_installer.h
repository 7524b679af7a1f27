#pragma once
// The scene installer of the framework popups: the popup parent and templates, the popup module
// and the popup handler.

#include "di/mono_installer.h"
#include "framework/popups/lumo_popup_handler.h"

namespace Lumoworks::Framework {

class LumoPopupHandlerInstaller : public di::MonoInstaller {
  public:
    // Editor-set.
    LumoPopupHandler::Settings popupHandlerSettings;

    void InstallBindings(di::Container& container) override;
};

}  // namespace Lumoworks::Framework
