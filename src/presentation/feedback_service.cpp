/*
 * Copies feedback templates under a canvas and looks up live feedbacks through the panel service,
 * keeping no list of its own. Instantiate makes the copy, and Discard removes one that turns out
 * to be of another kind.
 */
#include "presentation/feedback_service.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Lumoworks::FeedbackSystem {

engine::Canvas* FeedbackService::Canvas() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    return canvas.get();
}

std::vector<IFeedback*> FeedbackService::Feedbacks() const {
    const auto* panels = Lumo::GetService<PanelSystem::PanelService>();
    // Without a panel service the list is empty, not an error.
    return panels ? panels->All<IFeedback>() : std::vector<IFeedback*>{};
}

void FeedbackService::Initialize() {
    BaseService::Initialize();
    canvas = GetComponent<engine::Canvas>();
}

IFeedback* FeedbackService::Instantiate(const engine::TemplateRef& templ, engine::Canvas* target) {
    if (!templ) {
        engine::Log::Error("Feedback prefab is missing!");
        return nullptr;
    }
    // The fallbacks run from the most specific canvas to the most general, and the panel service
    // is asked only when this object has no canvas either.
    if (!target) target = Canvas();
    if (!target)
        if (auto* panels = Lumo::GetService<PanelSystem::PanelService>()) target = panels->Canvas();
    if (!target) {
        engine::Log::Error("FeedbackService: no canvas to put the feedback " + templ->name +
                           " under");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ, target->transform());
    if (!copy) return nullptr;
    auto* feedback = copy->GetComponent<IFeedback>();
    if (!feedback) {
        engine::Log::Error("FeedbackService: the template " + templ->name + " has no feedback");
        // The copy is already in the scene at this point, so returning without destroying it would
        // leave it there.
        engine::Destroy(copy);
        return nullptr;
    }
    // IFeedback gives no access to the transform, so the cast crosses over to the component side.
    // It is not tested because the feedback came from GetComponent; the cast in Discard relies on
    // the same rule.
    dynamic_cast<engine::Component*>(feedback)->transform()->SetAsLastSibling();
    return feedback;
}

void FeedbackService::Discard(IFeedback* feedback, const std::string& wanted) {
    auto* component = dynamic_cast<engine::Component*>(feedback);
    engine::Log::Error("FeedbackService: the template " + component->gameObject()->name() +
                       " is not a " + wanted);
    engine::Destroy(component->gameObject());
}

}  // namespace Lumoworks::FeedbackSystem
