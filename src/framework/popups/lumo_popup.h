#pragma once
// The base of the publisher framework's own popups: injected services for the subclasses, a
// scale-in of the content with a backdrop fade-in, and Close(), which announces the closing on
// the signal bus and destroys the popup.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "framework/popups/lumo_popup_on_close_signal.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework {

namespace Analytics {
class LumoAnalytics;
}
class NotificationService;
class RatingService;
class LumoPopupFactory;

class LumoPopup : public engine::Component {
  public:
    using Factory = LumoPopupFactory;

    static constexpr float kBackgroundFadeDuration = 0.2f;

    // The dimmed backdrop (optional).
    engine::Ref<engine::Image> background;
    // The object that scales; the popup's own object when not set.
    engine::Ref<engine::GameObject> popupContent;

    void Construct(std::shared_ptr<LumoPopupSignalBus> signalBus,
                   std::shared_ptr<RatingService> ratingService,
                   std::shared_ptr<Analytics::LumoAnalytics> analytics,
                   std::shared_ptr<NotificationService> notificationService);

    // Scales the content in over the duration and fades the backdrop in over 0.2 s.
    void Show(float animationDuration);
    // Raises the close signal, stops the animations and destroys the popup's object.
    void Close();

    static float EaseOutSine(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);

    void Start() override;

  protected:
    // Runs when the popup starts.
    virtual void Init() = 0;

    std::shared_ptr<LumoPopupSignalBus> signalBus;
    std::shared_ptr<RatingService> ratingService;
    std::shared_ptr<Analytics::LumoAnalytics> analytics;
    std::shared_ptr<NotificationService> notificationService;

  private:
    engine::GameObject* Content() const;

    tasks::Routine scaleRoutine;
    tasks::Routine fadeRoutine;
};

}  // namespace Lumoworks::Framework
