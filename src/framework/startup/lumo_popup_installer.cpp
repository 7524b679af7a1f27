/*
 * Supplies the popup factory and the signal bus it works with, and keeps the factory usable in
 * containers that lack the framework's services.
 */
#include "framework/startup/lumo_popup_installer.h"

#include "di/container.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/engagement/notification_service.h"
#include "framework/engagement/rating_service.h"
#include "framework/popups/lumo_popup_factory.h"

namespace Lumoworks::Framework {

void LumoPopupInstaller::InstallBindings(di::Container& container) {
    if (!container.HasBinding<LumoPopupSignalBus>())
        container.Bind<LumoPopupSignalBus>().AsSingle();
    container.Bind<LumoPopupFactory>().FromMethod([](di::Container& c) {
        // The bus is required, but rating, analytics and notifications are optional, hence
        // TryResolve for those three.
        return std::make_shared<LumoPopupFactory>(
            c.Resolve<LumoPopupSignalBus>(), c.TryResolve<RatingService>(),
            c.TryResolve<Analytics::LumoAnalytics>(), c.TryResolve<NotificationService>());
    });
}

}  // namespace Lumoworks::Framework
