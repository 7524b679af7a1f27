/*
 * Keeps no list of popups: every query filters the panel service's registry, so a popup is found
 * only while it is registered there as a panel. Creation runs from the header's Create through
 * Instantiate, and through Discard when the copy holds no popup of the wanted type.
 */
#include "presentation/popup_service.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Lumoworks::PopupSystem {

engine::Canvas* PopupService::Canvas() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    return canvas.get();
}

const PanelSystem::PanelService* PopupService::Panels() {
    return Lumo::GetService<PanelSystem::PanelService>();
}

std::vector<IPopup*> PopupService::Popups() const {
    // Without a panel service the result is an empty list, and the visibility queries below give
    // false.
    const PanelSystem::PanelService* panels = Panels();
    return panels ? panels->All<IPopup>() : std::vector<IPopup*>{};
}

bool PopupService::IsAnyVisible() const {
    const PanelSystem::PanelService* panels = Panels();
    return panels && panels->Any<IPopup>([](const IPopup& p) { return p.IsVisible(); });
}

bool PopupService::IsAnyOnScreen() const {
    const PanelSystem::PanelService* panels = Panels();
    return panels && panels->Any<IPopup>([](const IPopup& p) {
        // Counts the transitions too, so a popup still fading in or out gives true here even when
        // IsVisible is false.
        return p.IsAppearing() || p.IsVisible() || p.IsDisappearing();
    });
}

void PopupService::HideAll(std::optional<float> delay, std::optional<float> duration) {
    // Popups returns its own list, so the loop does not depend on the registry staying unchanged
    // while popups disappear.
    for (IPopup* popup : Popups())
        popup->Disappear(delay, duration);
}

void PopupService::Initialize() {
    BaseService::Initialize();
    canvas = GetComponent<engine::Canvas>();
}

engine::GameObject* PopupService::Instantiate(const engine::TemplateRef& templ,
                                              engine::Canvas* target) {
    if (!target) {
        // The template must not be null, since its name is read for the message; Create checks
        // that before it calls.
        engine::Log::Error("PopupService has no canvas to create the popup " + templ->name +
                           " under");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ, target->transform());
    if (copy) copy->transform()->SetAsLastSibling();
    return copy;
}

void PopupService::Discard(engine::GameObject* copy, const std::string& typeName) {
    engine::Log::Error("The popup template " + copy->name() + " holds no " + typeName +
                       "; the copy is destroyed");
    engine::Destroy(copy);
}

}  // namespace Lumoworks::PopupSystem
