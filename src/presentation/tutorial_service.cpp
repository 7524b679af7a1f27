/*
 * Copies a tutorial template under a canvas and destroys the copy again if it is not of the wanted
 * kind. Instantiate does the copying and looks for a hand tutorial on the copy; Create, in the
 * header, picks the template, checks for the requested type and calls Discard on a mismatch.
 * ShowTextTutorial builds on Create and returns null when that yields nothing.
 */
#include "presentation/tutorial_service.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "presentation/text_tutorial.h"
#include "tween/tweens.h"

namespace Lumoworks::TutorialSystem {

engine::Canvas* TutorialService::Canvas() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    return canvas.get();
}

std::vector<IHandTutorial*> TutorialService::HandTutorials() const {
    const auto* panels = Lumo::GetService<PanelSystem::PanelService>();
    return panels ? panels->All<IHandTutorial>() : std::vector<IHandTutorial*>{};
}

engine::Ref<TextTutorial> TutorialService::ShowTextTutorial(const std::string& text,
                                                            engine::RectTransform* anchor,
                                                            engine::Vector2 appearPosition) {
    auto* tutorial = Create<TextTutorial>();
    if (!tutorial) return nullptr;
    // Text and position go in before Appear, because TextTutorial::PreAppear reads both.
    tutorial->SetText(text);
    if (anchor)
        tutorial->SetAnchor(anchor);
    else
        tutorial->SetAppearPosition(appearPosition);
    tutorial->Appear();
    return tutorial;
}

void TutorialService::SetTextTutorialText(TextTutorial& tutorial, const std::string& text,
                                          bool withAnimation) {
    tutorial.SetText(text, withAnimation);
}

void TutorialService::HideTextTutorial(TextTutorial& tutorial) {
    // Tweens registered under the tutorial's id stop before Disappear, so the kill cannot hit a
    // tween that Disappear starts.
    tween::Tweens::Kill(tutorial.GetInstanceID());
    tutorial.Disappear();
}

void TutorialService::Initialize() {
    BaseService::Initialize();
    canvas = GetComponent<engine::Canvas>();
}

IHandTutorial* TutorialService::Instantiate(const engine::TemplateRef& templ,
                                            engine::Canvas* target) {
    if (!templ) {
        engine::Log::Error(
            "Hand tutorial prefab can not be found on handTutorialPrefabs List. Please add prefab "
            "to list on TutorialService!");
        return nullptr;
    }
    // Each fallback is tried only while target is still null, and the check comes before the copy,
    // so a missing canvas leaves no object behind.
    if (!target) target = Canvas();
    if (!target)
        if (auto* panels = Lumo::GetService<PanelSystem::PanelService>()) target = panels->Canvas();
    if (!target) {
        engine::Log::Error("TutorialService: no canvas to put the tutorial " + templ->name +
                           " under");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ, target->transform());
    if (!copy) return nullptr;
    auto* tutorial = copy->GetComponent<IHandTutorial>();
    if (!tutorial) {
        engine::Log::Error("TutorialService: the template " + templ->name +
                           " has no hand tutorial");
        engine::Destroy(copy);
        return nullptr;
    }
    // The tutorial is held by its interface, so a cross-cast reaches the component side of the
    // same object. As last sibling it is drawn over the other children of the canvas.
    dynamic_cast<engine::Component*>(tutorial)->transform()->SetAsLastSibling();
    return tutorial;
}

void TutorialService::Discard(IHandTutorial* tutorial, const std::string& wanted) {
    auto* component = dynamic_cast<engine::Component*>(tutorial);
    engine::Log::Error("TutorialService: the template " + component->gameObject()->name() +
                       " is not a " + wanted);
    engine::Destroy(component->gameObject());
}

}  // namespace Lumoworks::TutorialSystem
