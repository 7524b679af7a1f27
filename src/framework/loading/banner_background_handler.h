#pragma once
// A backdrop behind the banner ad: shown twice the banner's height (70 more on a screen taller
// than twice its width) while a banner is loaded, hidden when it fails or is hidden.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_image.h"

namespace Lumoworks::Framework {

class BannerBackgroundHandler : public engine::Component {
  public:
    static constexpr float kTallScreenExtra = 70;

    engine::Ref<engine::Image> backgroundImage;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnBannerLoaded(float height);
    void OnBannerFailed();
    void SetHeight(float height);
    void AddTallScreenExtra();
    void SetShown(bool shown);

    engine::EventToken loadedToken = 0;
    engine::EventToken failedToken = 0;
};

}  // namespace Lumoworks::Framework
