#pragma once
// The registry of every live panel, and the factory of panel templates under its canvas.

#include <typeinfo>
#include <vector>

#include "core/base_service.h"
#include "engine/core/template.h"
#include "engine/ui/ui_canvas.h"
#include "flow/iloading_screen.h"
#include "presentation/base_panel.h"

namespace Lumoworks::PanelSystem {

// Whether the type is the base or has it among its public bases, at any depth.
bool IsOrDerivesFrom(const std::type_info& type, const std::type_info& base);

// A panel template and the type of the panel it builds, so that "the first template whose panel
// is a T" needs no copy.
struct PanelTemplate {
    engine::TemplateRef templ;
    const std::type_info* panelType = nullptr;

    template <class P>
    static PanelTemplate Of(engine::TemplateRef templ) {
        return {std::move(templ), &typeid(P)};
    }
    template <class T>
    bool Is() const {
        return panelType && IsOrDerivesFrom(*panelType, typeid(T));
    }
    // The first template of the list whose panel is a T; nothing when none is.
    template <class T>
    static engine::TemplateRef FirstOf(const std::vector<PanelTemplate>& list) {
        for (const PanelTemplate& entry : list)
            if (entry.Is<T>()) return entry.templ;
        return nullptr;
    }
};

class PanelService : public BaseService<PanelService, ILoadingScreenProvider> {
  public:
    std::vector<PanelTemplate> templates;  // editor-set

    engine::Canvas* Canvas();
    const std::vector<PanelTemplate>& Templates() const { return templates; }
    std::vector<IPanel*> Panels() const;
    // The registered panels that are a T, in registration order (a new list each time).
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& p : panels)
            if (auto* t = engine::ComponentCast<T>(p.get())) out.push_back(t);
        return out;
    }

    void Add(IPanel* panel);
    void Remove(IPanel* panel);

    // A copy of the template (the first template that is a T when none is given) under the
    // canvas (the service's when none is given), drawn on top; not shown.
    template <class T>
    T* Create(engine::Canvas* canvas, const engine::TemplateRef& templ);
    template <class T>
    T* Create(engine::Canvas* canvas) {
        return Create<T>(canvas, nullptr);
    }
    template <class T>
    T* Create(const engine::TemplateRef& templ) {
        return Create<T>(nullptr, templ);
    }

    // The last registered panel that is a T.
    template <class T>
    T* Get() const {
        for (auto it = panels.rbegin(); it != panels.rend(); ++it)
            if (auto* t = engine::ComponentCast<T>(it->get())) return t;
        return nullptr;
    }
    // Whether a registered panel that is a T passes the test.
    template <class T, class Test>
    bool Any(Test test) const {
        for (const auto& p : panels)
            if (auto* t = engine::ComponentCast<T>(p.get()); t && test(*t)) return true;
        return false;
    }
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (auto* p = Get<T>()) p->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (auto* p = Get<T>()) p->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        auto* p = Get<T>();
        return p && p->IsVisible();
    }
    bool IsAnyVisible() const;
    // The last registered loading panel.
    ILoadingScreen* LoadingScreen() const override;

    void Initialize() override;

  private:
    engine::GameObject* Instantiate(const engine::TemplateRef& templ, engine::Canvas* canvas);

    std::vector<engine::Ref<BasePanel>> panels;
    engine::Ref<engine::Canvas> canvas;
};

template <class T>
T* PanelService::Create(engine::Canvas* targetCanvas, const engine::TemplateRef& templ) {
    engine::TemplateRef chosen = templ ? templ : PanelTemplate::FirstOf<T>(templates);
    if (!chosen) return nullptr;
    engine::GameObject* copy = Instantiate(chosen, targetCanvas ? targetCanvas : Canvas());
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace Lumoworks::PanelSystem
