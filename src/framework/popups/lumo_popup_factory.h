#pragma once
// Makes framework popups from their templates: an inactive copy whose popup has its services.

#include <memory>

#include "engine/core/template.h"
#include "framework/popups/lumo_popup.h"

namespace Lumoworks::Framework {

class LumoPopupFactory {
  public:
    LumoPopupFactory(std::shared_ptr<LumoPopupSignalBus> signalBus,
                     std::shared_ptr<RatingService> ratingService,
                     std::shared_ptr<Analytics::LumoAnalytics> analytics,
                     std::shared_ptr<NotificationService> notificationService);

    // An inactive copy at the root of the active scene; nothing (logged, no copy left) when the
    // template is empty or its root holds no popup.
    LumoPopup* Create(const engine::TemplateRef& templ);

  private:
    std::shared_ptr<LumoPopupSignalBus> signalBus;
    std::shared_ptr<RatingService> ratingService;
    std::shared_ptr<Analytics::LumoAnalytics> analytics;
    std::shared_ptr<NotificationService> notificationService;
};

}  // namespace Lumoworks::Framework
