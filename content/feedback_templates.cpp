/*
 * Builds the object trees of three pop-up feedbacks and registers the builder of each under its
 * template name. The two word feedbacks share one generic builder and differ in their component
 * type, while the emoji feedback has an image and a table of sprites instead of a label.
 * BuildInterface in the game scene finds these templates by name, so the registration has to run
 * before that scene is built.
 */
#include "content/feedback_templates.h"

#include <utility>

#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_template.h"
#include "presentation/colored_text_feedback.h"
#include "presentation/emoji_feedback.h"
#include "presentation/text_feedback.h"

namespace content {

namespace {

using engine::Color;
namespace FeedbackSystem = Lumoworks::FeedbackSystem;
using FeedbackSystem::EmojiType;

// Sizes are in canvas units: a word box of 700, centred on the 1080-wide reference canvas, leaves
// 190 free on each side.
constexpr engine::Vector2 kWordSize{700, 160};
constexpr float kWordFontSize = 72;
constexpr engine::Vector2 kEmojiSize{180, 180};

// The rectangle that pops and wobbles, centred on the feedback.
engine::RectTransform* Content(engine::GameObject& root, engine::Vector2 size) {
    return ui::Centred("Content", root.transform(), size);
}

// T has to offer the fields content and textMesh. The label hangs under the content rectangle, not
// under the root, so it follows whatever scale or rotation is applied to that rectangle.
template <class T>
T* Word(engine::GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto* feedback = root.AddComponent<T>();
    feedback->content = Content(root, kWordSize);
    feedback->textMesh = ui::Label("Text", feedback->content.get(), "", kWordFontSize, kWordSize);
    return feedback;
}

void BuildTextFeedback(engine::GameObject& root) {
    Word<FeedbackSystem::TextFeedback>(root);
}

void BuildColoredTextFeedback(engine::GameObject& root) {
    Word<FeedbackSystem::ColoredTextFeedback>(root);
}

// One round face sprite per kind; the renderer draws the "Emoji" sprites as discs in the image's
// warm yellow.
void BuildEmojiFeedback(engine::GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto* feedback = root.AddComponent<FeedbackSystem::EmojiFeedback>();
    feedback->content = Content(root, kEmojiSize);
    feedback->image =
        ui::CentredImage("Emoji", feedback->content.get(), kEmojiSize, Color(1.0f, 0.82f, 0.2f, 1));
    // Ties an emoji kind to the name of its sprite; a kind without a row here gets no entry in
    // emojiSprites.
    const std::pair<EmojiType, const char*> faces[] = {
        {EmojiType::BeamingFace, "EmojiBeamingFace"},
        {EmojiType::HeartEyes, "EmojiHeartEyes"},
        {EmojiType::NerdFace, "EmojiNerdFace"},
        {EmojiType::PartyFace, "EmojiPartyFace"},
        {EmojiType::SmilingFace, "EmojiSmilingFace"},
        {EmojiType::CryingFace, "EmojiCryingFace"},
        {EmojiType::RollingEyes, "EmojiRollingEyes"},
        {EmojiType::LoudlyCrying, "EmojiLoudlyCrying"},
        {EmojiType::WearyFace, "EmojiWearyFace"},
    };
    // The entry takes the sprite first and the kind second, the reverse of the pair's order.
    for (const auto& [type, sprite] : faces)
        feedback->emojiSprites.push_back({engine::Resources::LoadSprite(sprite), type});
}

}  // namespace

void RegisterFeedbackTemplates() {
    engine::Templates::Register(engine::MakeUITemplate(kTextFeedbackTemplate, BuildTextFeedback));
    engine::Templates::Register(
        engine::MakeUITemplate(kColoredTextFeedbackTemplate, BuildColoredTextFeedback));
    engine::Templates::Register(engine::MakeUITemplate(kEmojiFeedbackTemplate, BuildEmojiFeedback));
}

}  // namespace content
