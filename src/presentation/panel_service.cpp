/*
 * Holds the live panels in registration order and creates copies of panel templates. Lookups by
 * type go through the templates in the header, while IsOrDerivesFrom answers the same question for
 * a template's recorded type, without creating an object. Destroyed panels read as null and are
 * erased at the next Add or Remove.
 */
#include "presentation/panel_service.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "presentation/loading_panel.h"

namespace Lumoworks::PanelSystem {

// A class's type_info describes its direct bases (the C++ ABI that clang and GCC follow): a
// class whose only base is public, not virtual and at its start has a "single" description
// naming it; any other class with bases lists each with its access.
bool IsOrDerivesFrom(const std::type_info& type, const std::type_info& base) {
    // Walks up the bases recursively: for C deriving from B deriving from A, asking about A
    // compares C, then B, then A, and stops at the match. A class without bases fails both casts
    // and yields false.
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, base);
    if (const auto* listed = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        for (unsigned i = 0; i < listed->__base_count; ++i) {
            const abi::__base_class_type_info& b = listed->__base_info[i];
            // A base that is not public is skipped with everything above it, but the remaining
            // bases are still tried.
            if (b.__is_public_p() && IsOrDerivesFrom(*b.__base_type, base)) return true;
        }
    return false;
}

engine::Canvas* PanelService::Canvas() {
    // Looks the canvas up again when the reference is empty, as before Initialize or after the
    // canvas was destroyed.
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    return canvas.get();
}

std::vector<IPanel*> PanelService::Panels() const {
    std::vector<IPanel*> out;
    for (const auto& p : panels)
        if (p) out.push_back(p.get());
    return out;
}

void PanelService::Add(IPanel* panel) {
    // A panel that is not a BasePanel is silently left out, since the list can hold no other kind.
    auto* base = dynamic_cast<BasePanel*>(panel);
    if (!base) return;
    std::erase_if(panels, [](const engine::Ref<BasePanel>& p) { return !p; });
    if (std::none_of(panels.begin(), panels.end(),
                     [base](const auto& p) { return p.get() == base; }))
        panels.emplace_back(base);
}

void PanelService::Remove(IPanel* panel) {
    std::erase_if(panels, [panel](const engine::Ref<BasePanel>& p) {
        return !p || static_cast<IPanel*>(p.get()) == panel;
    });
}

bool PanelService::IsAnyVisible() const {
    return Any<IPanel>([](const IPanel& p) { return p.IsVisible(); });
}

ILoadingScreen* PanelService::LoadingScreen() const {
    return Get<LoadingPanel>();
}

void PanelService::Initialize() {
    BaseService::Initialize();
    canvas = GetComponent<engine::Canvas>();
}

engine::GameObject* PanelService::Instantiate(const engine::TemplateRef& templ,
                                              engine::Canvas* target) {
    // Without a target the copy is created with no parent.
    engine::Transform* parent = target ? target->transform() : nullptr;
    engine::GameObject* copy = engine::Instantiate(templ, parent);
    if (copy) copy->transform()->SetAsLastSibling();
    return copy;
}

}  // namespace Lumoworks::PanelSystem
