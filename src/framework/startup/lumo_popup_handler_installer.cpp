/*
 * Passes the editor-set popup settings into the container and binds a handler that is put together
 * from them, the signal bus and the popup factory.
 */
#include "framework/startup/lumo_popup_handler_installer.h"

#include "di/container.h"
#include "framework/startup/lumo_popup_installer.h"

namespace Lumoworks::Framework {

void LumoPopupHandlerInstaller::InstallBindings(di::Container& container) {
    container.Bind<LumoPopupHandler::Settings>().FromInstance(
        std::make_shared<LumoPopupHandler::Settings>(popupHandlerSettings));
    container.Install<LumoPopupInstaller>();
    container.Bind<LumoPopupHandler>().FromMethod([](di::Container& c) {
        // The settings pointer is tested before it is copied; a null one gives default settings.
        auto settings = c.Resolve<LumoPopupHandler::Settings>();
        return std::make_shared<LumoPopupHandler>(
            c.Resolve<LumoPopupSignalBus>(), settings ? *settings : LumoPopupHandler::Settings{},
            c.Resolve<LumoPopupFactory>());
    });
}

}  // namespace Lumoworks::Framework
