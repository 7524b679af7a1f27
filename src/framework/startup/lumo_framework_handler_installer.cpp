/*
 * Prepares a container for making the framework handler without making it: the template is only
 * handed to a factory binding.
 */
#include "framework/startup/lumo_framework_handler_installer.h"

#include "di/container.h"
#include "framework/popups/lumo_popup_on_close_signal.h"
#include "framework/startup/lumo_framework_installer.h"

namespace Lumoworks::Framework {

void LumoFrameworkHandlerInstaller::InstallBindings(di::Container& container) {
    // LumoPopupInstaller makes the same check, so the two can share a container in either order.
    if (!container.HasBinding<LumoPopupSignalBus>())
        container.Bind<LumoPopupSignalBus>().AsSingle();
    container.Bind<LumoFrameworkHandler::Settings>().FromInstance(
        std::make_shared<LumoFrameworkHandler::Settings>(settings));
    container.Install<LumoFrameworkInstaller>();
    container.BindFactory<LumoFrameworkHandler::Factory>(settings.lumoFrameworkTemplate);
}

}  // namespace Lumoworks::Framework
