#pragma once
// The bootstrap scene's loading screen: it fades the loading view in over 0.25 s, holds it for
// 1.5 s of game time and then reports through State that it is loading, which is what start-up
// waits for before it loads the game scene.

#include <memory>

#include "di/injectable.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world_value.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "framework/lumo_framework_settings.h"

namespace Lumoworks::Framework {

class UIHandler : public engine::Component, public di::IInjectable {
  public:
    static constexpr const char* kTag = "UIHandler";
    static constexpr float kFadeDuration = 0.25f;
    static constexpr float kHoldDuration = 1.5f;

    enum class UIState { ShowingLogo = 0, Loading = 1 };

  private:
    struct Statics {
        UIState State = UIState::ShowingLogo;
    };

  public:
    // Moves to Loading once, when the loading view has been shown; a fresh world starts again at
    // ShowingLogo.
    static inline engine::WorldValue<&Statics::State> State;

    // A logo on the loading screen.
    struct ViewElement {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> image;

        // Shows the element with the sprite; hides it without one.
        void SetSprite(const engine::SpriteRef& sprite);
        void Hide();
    };

    engine::Ref<engine::Transform> introCanvasRoot;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::CanvasGroup> logoGroup;
    engine::Ref<engine::CanvasGroup> loadingGroup;
    engine::Ref<engine::Image> loadingImagePlaceholder;
    engine::Ref<engine::Animator> loadingAnimator;
    ViewElement lumoElement;
    ViewElement companyElement;

    // The framework's settings record (its one shared copy).
    void Construct(std::shared_ptr<LumoFrameworkSettings> settings);
    // The scene's context gives the settings record.
    void Inject(di::Container& container) override;

    void Start() override;

  private:
    void ApplySettings();
    void ShowIntro();

    std::shared_ptr<LumoFrameworkSettings> settings;
};

}  // namespace Lumoworks::Framework
