#pragma once
// Creates popups from their templates under its canvas and finds the live ones.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/ui_canvas.h"
#include "presentation/ipopup.h"
#include "presentation/panel_service.h"

namespace Lumoworks::PopupSystem {

class PopupService : public BaseService<PopupService> {
  public:
    std::vector<PanelSystem::PanelTemplate> popupPrefabs;  // editor-set

    engine::Canvas* Canvas();
    const std::vector<PanelSystem::PanelTemplate>& PopupPrefabs() const { return popupPrefabs; }
    // The popups among the registered panels, in registration order (a new list each time).
    std::vector<IPopup*> Popups() const;

    // A copy of the template (the first template that is a T when none is given) under the
    // canvas (the service's when none is given), drawn on top of its siblings; not shown.
    template <class T>
    T* Create(engine::Canvas* canvas = nullptr, const engine::TemplateRef& templ = nullptr);

    // The last registered popup that is a T.
    template <class T>
    T* Get() const {
        static_assert(std::is_base_of_v<IPopup, T>);
        const PanelSystem::PanelService* panels = Panels();
        return panels ? panels->Get<T>() : nullptr;
    }
    // A new popup each call.
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (T* popup = Create<T>()) popup->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (T* popup = Get<T>()) popup->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        T* popup = Get<T>();
        return popup && popup->IsVisible();
    }
    bool IsAnyVisible() const;
    // Whether a popup is on screen: from the start of its show to the end of its hide.
    bool IsAnyOnScreen() const;
    // Every popup, visible or not.
    void HideAll(std::optional<float> delay = std::nullopt,
                 std::optional<float> duration = std::nullopt);

    void Initialize() override;

  private:
    // The registry the popups are in, when there is one.
    static const PanelSystem::PanelService* Panels();
    // The copy of the template under the canvas, drawn last among its siblings; nothing
    // (logged) without a canvas.
    engine::GameObject* Instantiate(const engine::TemplateRef& templ, engine::Canvas* canvas);
    // Logs and destroys a copy that holds no popup of the wanted type.
    static void Discard(engine::GameObject* copy, const std::string& typeName);

    engine::Ref<engine::Canvas> canvas;
};

template <class T>
T* PopupService::Create(engine::Canvas* targetCanvas, const engine::TemplateRef& templ) {
    engine::TemplateRef chosen =
        templ ? templ : PanelSystem::PanelTemplate::FirstOf<T>(popupPrefabs);
    if (!chosen) {
        engine::Log::Error(
            "Popup prefab can not be found on popupPrefabs List. Please add prefab to list on "
            "PopupService!");
        return nullptr;
    }
    engine::GameObject* copy = Instantiate(chosen, targetCanvas ? targetCanvas : Canvas());
    if (!copy) return nullptr;
    T* popup = dynamic_cast<T*>(copy->GetComponent<IPopup>());
    if (!popup) Discard(copy, engine::TypeName<T>());
    return popup;
}

}  // namespace Lumoworks::PopupSystem
