#pragma once
// Makes feedbacks from their templates under a canvas and finds the live ones.

#include <optional>
#include <type_traits>
#include <vector>

#include "core/base_service.h"
#include "engine/core/template.h"
#include "engine/ui/ui_canvas.h"
#include "presentation/base_feedback.h"
#include "presentation/panel_service.h"

namespace Lumoworks::FeedbackSystem {

class FeedbackService : public BaseService<FeedbackService> {
  public:
    // Editor-set: entries made with PanelTemplate::Of<the feedback kind>(template).
    std::vector<PanelSystem::PanelTemplate> feedbackPrefabs;

    engine::Canvas* Canvas();
    const std::vector<PanelSystem::PanelTemplate>& FeedbackPrefabs() const {
        return feedbackPrefabs;
    }
    // The registered panels that are feedbacks, in registration order (a new list each time).
    std::vector<IFeedback*> Feedbacks() const;

    // A copy of the template (the first that is a T when none is given) under the canvas (the
    // given one, else this service's, else the panel service's), drawn on top; initialised but
    // not shown. Nothing (logged) without a template.
    template <class T>
    T* Create(engine::Canvas* canvas = nullptr, const engine::TemplateRef& templ = nullptr);

    // The last registered feedback that is a T.
    template <class T>
    T* Get() const {
        static_assert(std::is_base_of_v<IFeedback, T>);
        const auto* panels = Lumo::GetService<PanelSystem::PanelService>();
        return panels ? panels->Get<T>() : nullptr;
    }
    // A new feedback each call.
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (T* feedback = Create<T>()) feedback->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (T* feedback = Get<T>()) feedback->Disappear(delay, duration);
    }

    void Initialize() override;

  private:
    // The copy's feedback, drawn last among its siblings; nothing (logged) without a template, a
    // canvas or a feedback on the copy.
    IFeedback* Instantiate(const engine::TemplateRef& templ, engine::Canvas* canvas);
    // A copy that is not the kind asked for goes again.
    static void Discard(IFeedback* feedback, const std::string& wanted);

    engine::Ref<engine::Canvas> canvas;
};

template <class T>
T* FeedbackService::Create(engine::Canvas* targetCanvas, const engine::TemplateRef& templ) {
    engine::TemplateRef chosen =
        templ ? templ : PanelSystem::PanelTemplate::FirstOf<T>(feedbackPrefabs);
    IFeedback* made = Instantiate(chosen, targetCanvas);
    T* typed = dynamic_cast<T*>(made);
    if (made && !typed) Discard(made, engine::TypeName<T>());
    return typed;
}

}  // namespace Lumoworks::FeedbackSystem
