/*
 * Builds a popup from a template in three steps: make an inactive copy, find the LumoPopup on it,
 * and hand that popup the four shared services the factory holds. A copy without a popup is
 * destroyed again, so a null result leaves nothing behind in the scene.
 */
#include "framework/popups/lumo_popup_factory.h"

#include "engine/core/world.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework {

namespace {
constexpr const char* kTag = "LumoPopupFactory";
}

LumoPopupFactory::LumoPopupFactory(std::shared_ptr<LumoPopupSignalBus> bus,
                                   std::shared_ptr<RatingService> rating,
                                   std::shared_ptr<Analytics::LumoAnalytics> analyticsService,
                                   std::shared_ptr<NotificationService> notifications)
    : signalBus(std::move(bus)),
      ratingService(std::move(rating)),
      analytics(std::move(analyticsService)),
      notificationService(std::move(notifications)) {}

LumoPopup* LumoPopupFactory::Create(const engine::TemplateRef& templ) {
    if (!templ) {
        LumoLog::LogE(kTag, "A popup template is empty.");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ, nullptr, false);
    auto* popup = copy ? copy->GetComponent<LumoPopup>() : nullptr;
    if (!popup) {
        LumoLog::LogE(kTag, "The popup template " + templ->name + " holds no LumoPopup.");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    // The services go in while the copy is still inactive, so they are in place before the caller
    // wakes it.
    popup->Construct(signalBus, ratingService, analytics, notificationService);
    return popup;
}

}  // namespace Lumoworks::Framework
