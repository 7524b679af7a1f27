#pragma once
// Makes hand and text tutorials from templates, under a canvas, ready to be shown.

#include <vector>

#include "core/base_service.h"
#include "engine/core/template.h"
#include "engine/ui/ui_canvas.h"
#include "flow/itext_tutorials.h"
#include "presentation/ihand_tutorial.h"
#include "presentation/panel_service.h"

namespace Lumoworks::TutorialSystem {

class TutorialService : public BaseService<TutorialService, ITextTutorials> {
  public:
    // Editor-set: entries made with PanelTemplate::Of<the tutorial kind>(template).
    std::vector<PanelSystem::PanelTemplate> handTutorialPrefabs;

    engine::Canvas* Canvas();
    const std::vector<PanelSystem::PanelTemplate>& HandTutorialPrefabs() const {
        return handTutorialPrefabs;
    }
    // The registered panels that are tutorials, in registration order (a new list each time).
    std::vector<IHandTutorial*> HandTutorials() const;

    // A copy of the template (the first that is a T when none is given) under the canvas (the
    // given one, else this service's, else the panel service's), drawn on top; initialised but
    // not shown. Nothing (logged) without a template.
    template <class T>
    T* Create(engine::Canvas* canvas = nullptr, const engine::TemplateRef& templ = nullptr);

    engine::Ref<TextTutorial> ShowTextTutorial(const std::string& text,
                                               engine::RectTransform* anchor,
                                               engine::Vector2 appearPosition) override;
    void SetTextTutorialText(TextTutorial& tutorial, const std::string& text,
                             bool withAnimation) override;
    void HideTextTutorial(TextTutorial& tutorial) override;

    void Initialize() override;

  private:
    IHandTutorial* Instantiate(const engine::TemplateRef& templ, engine::Canvas* canvas);
    // A copy that is not the kind asked for goes again.
    static void Discard(IHandTutorial* tutorial, const std::string& wanted);

    engine::Ref<engine::Canvas> canvas;
};

template <class T>
T* TutorialService::Create(engine::Canvas* targetCanvas, const engine::TemplateRef& templ) {
    engine::TemplateRef chosen =
        templ ? templ : PanelSystem::PanelTemplate::FirstOf<T>(handTutorialPrefabs);
    IHandTutorial* made = Instantiate(chosen, targetCanvas);
    T* typed = dynamic_cast<T*>(made);
    if (made && !typed) Discard(made, engine::TypeName<T>());
    return typed;
}

}  // namespace Lumoworks::TutorialSystem
