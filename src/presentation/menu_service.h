#pragma once
// Shows the menu bound to each game state, hiding the one on screen.

#include <optional>
#include <typeinfo>
#include <vector>

#include "core/base_service.h"
#include "engine/core/event.h"
#include "engine/ui/ui_canvas.h"
#include "flow/game_state.h"
#include "flow/game_state_subscription.h"
#include "flow/imenu_canvas.h"
#include "presentation/imenu.h"
#include "tasks/task.h"

namespace Lumoworks::MenuSystem {

class MenuService : public BaseService<MenuService, IMenuCanvas> {
  public:
    engine::Event<IMenu*> OnMenuStateChanged;

    engine::Canvas* Canvas() override;
    // The menus among the registered panels, in registration order (a new list each time).
    std::vector<IMenu*> Menus() const;
    IMenu* CurrentMenu() const;

    // The last menu that is a T.
    template <class T>
    T* Get() const {
        auto menus = Menus();
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            if (auto* t = dynamic_cast<T*>(*it)) return t;
        return nullptr;
    }
    // The last menu whose concrete type is the target's.
    template <class T>
    T* Get(IMenu* targetMenu) const {
        auto menus = Menus();
        if (!targetMenu) return nullptr;
        const std::type_info& wanted = typeid(*targetMenu);
        for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
            IMenu* menu = *it;
            if (typeid(*menu) == wanted) return dynamic_cast<T*>(menu);
        }
        return nullptr;
    }

    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        StartShow(ShowRequest{&typeid(T), [this] { return static_cast<IMenu*>(Get<T>()); },
                              [](IMenu* m) { return dynamic_cast<T*>(m) != nullptr; }, nullptr,
                              delay, duration});
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (dynamic_cast<T*>(CurrentMenu()))
            if (T* last = Get<T>()) last->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        T* menu = Get<T>();
        return menu && menu->IsVisible();
    }
    bool IsAnyVisible() const;
    void HideAll(bool forceHide);

    void Initialize() override;
    void DeInitialize() override;

  private:
    struct ShowRequest {
        const std::type_info* type;       // T
        std::function<IMenu*()> lookup;   // Get<T>() or Get<T>(target)
        std::function<bool(IMenu*)> isT;  // whether a menu is a T
        IMenu* target;
        std::optional<float> delay, duration;
    };
    void StartShow(ShowRequest request);
    tasks::Task<> ShowRoutine(ShowRequest request);
    void OnGameStateChanged(GameSystem::GameState state);

    engine::Ref<engine::Canvas> canvas;
    IMenu* currentMenu = nullptr;
    engine::LifeToken currentLife;
    GameSystem::GameStateSubscription gameStates;
};

}  // namespace Lumoworks::MenuSystem
