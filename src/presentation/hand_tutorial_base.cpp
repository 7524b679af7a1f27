/*
 * Runs the life of a hand tutorial around the motion that a subclass supplies in
 * PlayHandAnimation. Showing it applies the current settings, fades the canvas group in and then
 * starts the first loop; hiding it kills the hand's tweens, fades out, restores the defaults and
 * destroys the object. The hand container is the id shared by the motion's tweens, so one Kill on
 * it stops the whole loop. Settings must be made after Initialize or OnSpawn, since both reset
 * them, and before the show that is to use them.
 */
#include "presentation/hand_tutorial_base.h"

#include <algorithm>
#include <cctype>

#include "core/color_extensions.h"
#include "core/ienumerable_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_content_size_fitter.h"
#include "engine/ui/ui_layout.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::TutorialSystem {

namespace {
constexpr float kBubbleSizeFactor = 1.35f;
}  // namespace

engine::Vector2 BaseHandTutorial::AppearPosition() {
    if (appearPositions.empty()) return engine::Vector2();
    // A random pick leaves currentPositionIndex as it was.
    if (!appearInOrder) return IEnumerableExtensions::GetRandom(appearPositions);
    return appearPositions[CurrentPositionIndex()];
}

int BaseHandTutorial::CurrentPositionIndex() {
    // No positions: index 0 rather than a remainder by zero.
    if (appearPositions.empty()) return currentPositionIndex = 0;
    // Steps before it returns: from index 0 with three positions, successive reads give 1, 2, 0.
    // With one position it stays 0.
    currentPositionIndex = (currentPositionIndex + 1) % static_cast<int>(appearPositions.size());
    return currentPositionIndex;
}

void BaseHandTutorial::Initialize() {
    BasePanel::Initialize();
    SetDefaults();
}

// Leaves currentPositionIndex alone, so the order of positions carries on across a reset.
void BaseHandTutorial::SetDefaults() {
    repeatType = TutorialSystem::RepeatType::PingPong;
    duration = 1;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    text.clear();
    textOffset = {0, -150};
    ease = tween::Ease::InOutSine;
    appearPositions = {engine::Vector2()};
    appearInOrder = true;
    FitHandImages();
}

void BaseHandTutorial::FitHandImages() {
    if (!handImage || !shadowImage) return;
    handImage->SetNativeSize();
    shadowImage->SetNativeSize();
    const engine::SpriteRef& sprite = handImage->sprite();
    engine::RectTransform* handRect = handImage->rectTransform();
    engine::RectTransform* shadowRect = shadowImage->rectTransform();
    if (!sprite || !handRect || !shadowRect) return;
    engine::Vector2 size = handRect->rect().size();
    // An empty rect would make the division below run by zero.
    if (size.x == 0 || size.y == 0) return;
    // A sprite's pivot is kept as a fraction of its size.
    engine::Vector2 pivotPixels = engine::Vector2::Scale(sprite->pivot, sprite->size);
    // A 100x200 sprite with pivot (0.25, 0.5) has its pivot at pixel (25, 100); in a rect of
    // 100x200 that is (0.25, 0.5) again. The shadow gets the same pivot, so both images turn and
    // scale about matching points.
    engine::Vector2 pivot{pivotPixels.x / size.x, pivotPixels.y / size.y};
    handRect->SetPivot(pivot);
    shadowRect->SetPivot(pivot);
}

void BaseHandTutorial::PreAppear() {
    if (handContainer) handContainer->SetLocalScale(engine::Vector3::one() * scale);
    if (handImage) {
        handImage->transform()->SetLocalEulerAngles({0, 0, rotation});
        // Copies the world rotation, so the shadow stays parallel to the hand whatever their
        // parents are.
        if (shadowImage) shadowImage->transform()->SetRotation(handImage->transform()->rotation());
    }
    if (RectTransform()) RectTransform()->SetAnchoredPosition(AppearPosition());
    // The motion waits for the fade in. Without a canvas group it starts right here, before the
    // text below is handled.
    FadeGroup(1, [this] { PlayHandAnimation(true); });
    if (textArea) {
        if (IsBlank(text))
            textArea->gameObject()->SetActive(false);
        else
            SetText(text, false);
    }
}

void BaseHandTutorial::PreDisappear() {
    // Stops the loop first, so the hand stands still while the group fades out.
    if (handContainer) tween::Tweens::Kill(*handContainer);
    FadeGroup(0, [this] {
        SetDefaults();
        FitHandImages();
        engine::Destroy(gameObject());
    });
}

void BaseHandTutorial::OnDestroy() {
    BasePanel::OnDestroy();
    if (handContainer) tween::Tweens::Kill(*handContainer);
}

void BaseHandTutorial::OnSpawn() {
    StopAndRestoreDefaults();
}

void BaseHandTutorial::OnDespawn() {
    StopAndRestoreDefaults();
}

void BaseHandTutorial::StopAndRestoreDefaults() {
    // The tweens go before the defaults return, so no running motion keeps moving the container
    // after the reset.
    if (handContainer) tween::Tweens::Kill(*handContainer);
    SetDefaults();
    FitHandImages();
}

void BaseHandTutorial::SetText(const std::string& targetText, bool withAnimation) {
    // With no bubble to show, the text is just kept.
    if (!textArea) {
        text = targetText;
        return;
    }
    textArea->gameObject()->SetActive(!IsBlank(targetText));
    tasks::StartRoutine(*this, CRUpdateText(targetText, withAnimation));
}

// Takes the text by value: PreAppear passes a reference to the text field itself, and a coroutine
// must own what it uses, as its caller may have moved on.
tasks::Task<> BaseHandTutorial::CRUpdateText(std::string targetText, bool withAnimation) {
    text = std::move(targetText);
    if (textMesh) textMesh->SetText(text);
    if (textArea && textArea->rectTransform())
        textArea->rectTransform()->SetAnchoredPosition(textOffset);
    co_await tasks::NextFrame();  // the label is laid out with its new text
    // Checked again because the bubble may have gone during the frame's wait.
    if (!textArea || !textArea->rectTransform()) co_return;
    // A label laid out at 200x40 gives a bubble of 270x54.
    if (textMesh)
        textArea->rectTransform()->SetSizeDelta(textMesh->layout().size * kBubbleSizeFactor);
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) {
        fitter->SetLayoutVertical();
        fitter->SetLayoutHorizontal();
    }
    if (RectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform());
    // Comes last, so the punch plays on a bubble of its final size. It is a tenth of the bubble's
    // own scale: 0.2 for a scale of 2.
    if (withAnimation) {
        engine::Transform* bubble = textArea->transform();
        tween::DOPunchScale(bubble, bubble->localScale() * 0.1f, 0.1f, 10, 1);
    }
}

bool BaseHandTutorial::ResetHandContainer() {
    if (!handContainer) {
        engine::Log::Warning(name() + ": a hand tutorial needs a hand container to move");
        return false;
    }
    tween::Tweens::Kill(*handContainer);
    // A press cut short by the Kill above may have left the hand shrunk, so each motion starts
    // from the set scale.
    handContainer->SetLocalScale(engine::Vector3::one() * scale);
    return true;
}

// Reads handContainer without a check: call it only after ResetHandContainer has returned true.
tween::Sequence BaseHandTutorial::NewHandSequence() {
    return tween::NewSequence().SetId(*handContainer).SetTarget(*this);
}

void BaseHandTutorial::SetHandAlphas(float handAlpha, float shadowAlpha) {
    if (handImage) handImage->SetColor(ColorExtensions::ChangeAlpha(handImage->color(), handAlpha));
    if (shadowImage)
        shadowImage->SetColor(ColorExtensions::ChangeAlpha(shadowImage->color(), shadowAlpha));
}

tween::Tween BaseHandTutorial::FadeImage(const engine::Ref<engine::Image>& image, float to,
                                         float seconds) {
    return image ? tween::DOFade(image.get(), to, seconds) : tween::Tween();
}

tween::Tween BaseHandTutorial::ScaleImage(const engine::Ref<engine::Image>& image, float to,
                                          float seconds) {
    return image ? tween::DOScale(image->transform(), to, seconds) : tween::Tween();
}

tween::Tween BaseHandTutorial::MoveShadow(engine::Vector2 to, float seconds) {
    return shadowImage && shadowImage->rectTransform()
               ? tween::DOAnchorPos(shadowImage->rectTransform(), to, seconds)
               : tween::Tween();
}

tween::Tween BaseHandTutorial::MovePanel(engine::Vector2 to, float seconds) {
    return RectTransform() ? tween::DOAnchorPos(RectTransform(), to, seconds) : tween::Tween();
}

void BaseHandTutorial::AppendStep(const tween::Sequence& sequence,
                                  std::initializer_list<tween::Tween> tweens) {
    bool appended = false;
    for (const tween::Tween& t : tweens) {
        // Missing parts give inactive handles, which take no place in the step. For {inactive, A,
        // B}, A is appended and B joined to it; if all are inactive, the sequence stays as it was.
        if (!t) continue;
        // Joining before this step has appended a tween of its own would tie the tween to the
        // previous step.
        if (appended)
            sequence.Join(t);
        else
            sequence.Append(t);
        appended = true;
    }
}

void BaseHandTutorial::FadeGroup(float to, std::function<void()> then) {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) {
        engine::Log::Warning(name() +
                             ": a tutorial without a canvas group shows and hides at once");
        then();
        return;
    }
    // Keeps a fade in and a fade out from driving the same alpha at once when the tutorial is
    // hidden early.
    tween::Tweens::Kill(*group);
    // The steps passed in capture the raw this pointer, so the reference is tested before they
    // run.
    engine::Ref<BaseHandTutorial> self(this);
    tween::DOFade(group, to, kFadeSeconds).OnComplete([self, then = std::move(then)] {
        if (self) then();
    });
}

bool BaseHandTutorial::IsBlank(const std::string& value) {
    // An empty string counts as blank, as all_of is true for an empty range. The unsigned char
    // matters: isspace is undefined for negative values.
    return std::all_of(value.begin(), value.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Lumoworks::TutorialSystem
