/*
 * Builds the two tutorial objects and registers them as templates. Both builders put a canvas
 * group on the root, then the tutorial component, and pass that component to Bubble, which creates
 * the text box and stores its parts in the component's fields. The hand tutorial also gets a
 * container with a fingertip and its shadow.
 */
#include "content/tutorial_templates.h"

#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_template.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/text_tutorial.h"

namespace content {

namespace {

using engine::Color;
namespace TutorialSystem = Lumoworks::TutorialSystem;

// The bubble: a dark rounded box with a white label.
template <class T>
T* Bubble(engine::GameObject& root, T* tutorial) {
    // Works for any tutorial type with textArea and textMesh fields. The label is 40 narrower and
    // 20 lower than the box, which leaves margins of 20 at the sides and 10 above and below.
    tutorial->textArea = ui::CentredImage("TextArea", root.transform(), {640, 140},
                                          Color(0.08f, 0.07f, 0.12f, 0.85f));
    tutorial->textMesh = ui::Label("Text", tutorial->textArea->transform(), "", 44, {600, 120});
    return tutorial;
}

void BuildTextTutorial(engine::GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    Bubble(root, root.AddComponent<TutorialSystem::TextTutorial>());
}

void BuildEightSlideTutorial(engine::GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto* tutorial = root.AddComponent<TutorialSystem::EightSlideHandTutorial>();
    // Hand and shadow are both children of the container, so moving it moves them together.
    tutorial->handContainer = ui::Centred("HandContainer", root.transform(), {160, 160});
    // Created before the hand so that it lies beneath it, shifted 12 right and 12 down.
    tutorial->shadowImage = ui::CentredImage("Shadow", tutorial->handContainer.get(), {110, 110},
                                             Color(0, 0, 0, 0.35f), {12, -12});
    tutorial->handImage =
        ui::CentredImage("Hand", tutorial->handContainer.get(), {110, 110}, Color::white());
    // A fingertip: round, with its shadow.
    const engine::SpriteRef fingertip = engine::Resources::LoadSprite("FingertipDot");
    // One sprite serves both images; their colours alone make one a shadow.
    tutorial->shadowImage->SetSprite(fingertip);
    tutorial->handImage->SetSprite(fingertip);
    Bubble(root, tutorial);
}

}  // namespace

void RegisterTutorialTemplates() {
    engine::Templates::Register(engine::MakeUITemplate(kTextTutorialTemplate, BuildTextTutorial));
    engine::Templates::Register(
        engine::MakeUITemplate(kEightSlideTutorialTemplate, BuildEightSlideTutorial));
}

}  // namespace content
