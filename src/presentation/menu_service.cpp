/*
 * Switches menus when the game state changes or a caller asks for one: the current menu is told to
 * disappear, and at the end of the frame the next one is looked up and shown. Menus are not stored
 * here but filtered from the registered panels on each request. The current menu is a raw pointer
 * paired with a life token, so it has to be read through CurrentMenu.
 */
#include "presentation/menu_service.h"

#include "engine/core/component.h"
#include "presentation/panel_service.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::MenuSystem {


engine::Canvas* MenuService::Canvas() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    return canvas.get();
}

std::vector<IMenu*> MenuService::Menus() const {
    std::vector<IMenu*> menus;
    if (!Lumo::HasService<PanelSystem::PanelService>()) return menus;
    for (auto* panel : Lumo::GetService<PanelSystem::PanelService>()->Panels())
        if (auto* menu = dynamic_cast<IMenu*>(panel)) menus.push_back(menu);
    return menus;
}

// Null once the token says the menu is dead, so the stale pointer is never handed out.
IMenu* MenuService::CurrentMenu() const {
    return currentLife && currentLife->alive ? currentMenu : nullptr;
}

bool MenuService::IsAnyVisible() const {
    for (auto* menu : Menus())
        if (menu->IsVisible()) return true;
    return false;
}

// With forceHide, menus that are not visible are told to disappear too.
void MenuService::HideAll(bool forceHide) {
    for (auto* menu : Menus())
        if (forceHide || menu->IsVisible()) menu->Disappear();
}

void MenuService::Initialize() {
    BaseService::Initialize();
    canvas = GetComponent<engine::Canvas>();
    gameStates.Subscribe(lifetime(),
                         [this](GameSystem::GameState state) { OnGameStateChanged(state); });
}

void MenuService::DeInitialize() {
    gameStates.Unsubscribe();
    BaseService::DeInitialize();
}

void MenuService::OnGameStateChanged(GameSystem::GameState state) {
    for (auto* menu : Menus()) {
        if (menu->GameState() != state) continue;
        // The first menu registered for the state is chosen. The request names only the base type,
        // so the target's type decides whether that menu is already current.
        StartShow(ShowRequest{&typeid(IMenu), nullptr, [](IMenu*) { return true; }, menu,
                              std::nullopt, std::nullopt});
        return;
    }
}

void MenuService::StartShow(ShowRequest request) {
    tasks::StartRoutine(*this, ShowRoutine(std::move(request)));
}

tasks::Task<> MenuService::ShowRoutine(ShowRequest request) {
    if (IMenu* current = CurrentMenu()) {
        if (typeid(*current) == *request.type) co_return;
        if (request.target && typeid(*current) == typeid(*request.target)) co_return;
        // The request's delay goes to the outgoing menu, its duration to the incoming one, which
        // appears with delay 0.
        current->Disappear(request.delay, std::nullopt);
    }
    // The target may be gone by the end of the frame; remember its type.
    const std::type_info* targetType = request.target ? &typeid(*request.target) : nullptr;
    co_await tasks::EndOfFrame();
    IMenu* next = nullptr;
    if (targetType) {
        auto menus = Menus();
        // Searched from the back, as in Get, so the menu registered last wins among several of one
        // type.
        for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
            IMenu* menu = *it;
            if (typeid(*menu) == *targetType) {
                next = menu;
                break;
            }
        }
    } else if (request.lookup) {
        next = request.lookup();
    }
    currentMenu = next;
    auto* component = dynamic_cast<engine::Component*>(next);
    // A menu that is not a component has no token, and CurrentMenu then reports null for it.
    currentLife = component ? component->lifetime() : nullptr;
    // The old menu has already been told to disappear and the current one is cleared; no event is
    // raised.
    if (!next) co_return;
    next->Appear(0.0f, request.duration);
    OnMenuStateChanged.Invoke(next);
}

}  // namespace Lumoworks::MenuSystem
