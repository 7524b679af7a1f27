#pragma once
// The base of the hand tutorials: a hand with its shadow that loops a motion while shown, an
// optional text bubble, the settings of the motion and the positions it appears at. A tutorial
// fades itself in when shown and destroys its own object once it has faded out.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_panel.h"
#include "presentation/ihand_tutorial.h"
#include "presentation/tutorial_types.h"
#include "tasks/task.h"
#include "tween/ease.h"
#include "tween/sequence.h"

namespace Lumoworks::TutorialSystem {

class BaseHandTutorial : public PanelSystem::BasePanel, public IHandTutorial {
  public:
    // Editor-set parts.
    engine::Ref<engine::Image> handImage;
    engine::Ref<engine::Image> shadowImage;
    engine::Ref<engine::RectTransform> handContainer;  // moves and scales the hand
    engine::Ref<engine::Image> textArea;               // the text bubble
    engine::Ref<engine::Text> textMesh;                // the bubble's label

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    float DelayBetweenLoops() const { return delayBetweenLoops; }
    void SetDelayBetweenLoops(float value) { delayBetweenLoops = value; }
    TutorialSystem::RepeatType RepeatType() const { return repeatType; }
    void SetRepeatType(TutorialSystem::RepeatType value) { repeatType = value; }
    const std::string& Text() const { return text; }
    // Only stores the text; SetText(text, withAnimation) shows it.
    void SetText(std::string value) { text = std::move(value); }
    engine::Vector2 TextOffset() const { return textOffset; }
    void SetTextOffset(engine::Vector2 value) { textOffset = value; }
    tween::Ease Ease() const { return ease; }
    void SetEase(tween::Ease value) { ease = value; }
    const std::vector<engine::Vector2>& AppearPositions() const { return appearPositions; }
    void SetAppearPositions(std::vector<engine::Vector2> value) {
        appearPositions = std::move(value);
    }
    bool AppearInOrder() const { return appearInOrder; }
    void SetAppearInOrder(bool value) { appearInOrder = value; }

    // (0, 0) for no positions; a random one when not in order; else the one at
    // CurrentPositionIndex(), which every read advances.
    engine::Vector2 AppearPosition();
    // Replaces the positions by this one.
    void SetAppearPosition(engine::Vector2 position) { appearPositions = {position}; }
    // Advances the index to the next position (wrapping) and returns it; 0 for no positions.
    int CurrentPositionIndex();

    // Shows the bubble with the text (hidden for a blank one).
    virtual void SetText(const std::string& targetText, bool withAnimation);

    void OnSpawn();
    void OnDespawn();

    void OnDestroy() override;

  protected:
    static constexpr float kFadeSeconds = 0.15f;   // fades of the group, the hand and the shadow
    static constexpr float kShortSeconds = 0.25f;  // shadow moves and short presses
    static constexpr float kPressFactor = 0.8f;    // a press scales the hand to this times scale
    static constexpr float kShadowAlpha = 0.25f;
    static constexpr engine::Vector2 kShadowPressed{-5, -5};
    static constexpr engine::Vector2 kShadowReleased{-10, -10};

    void Initialize() override;
    void PreAppear() override;
    void PreDisappear() override;

    virtual void SetDefaults();
    // One loop of the hand's motion; each loop starts the next when it ends.
    virtual void PlayHandAnimation(bool isFirst) = 0;
    virtual tasks::Task<> CRUpdateText(std::string targetText, bool withAnimation);

    // Each image takes its sprite's size; both pivots become the hand sprite's.
    void FitHandImages();
    // Kills the hand's tweens and sets its scale; false (logged) without a hand container.
    bool ResetHandContainer();
    // An empty sequence that is killed with the hand's tweens and dies with the tutorial.
    tween::Sequence NewHandSequence();
    void SetHandAlphas(float handAlpha, float shadowAlpha);
    // The tweens of missing parts are inactive handles.
    static tween::Tween FadeImage(const engine::Ref<engine::Image>& image, float to, float seconds);
    static tween::Tween ScaleImage(const engine::Ref<engine::Image>& image, float to,
                                   float seconds);
    tween::Tween MoveShadow(engine::Vector2 to, float seconds);
    tween::Tween MovePanel(engine::Vector2 to, float seconds);
    // Appends the first active tween and joins the others to it.
    static void AppendStep(const tween::Sequence& sequence,
                           std::initializer_list<tween::Tween> tweens);
    // Fades the canvas group (killing its tweens first), then runs the step; at once without a
    // group. The step is not run once the tutorial is gone.
    void FadeGroup(float to, std::function<void()> then);
    static bool IsBlank(const std::string& value);

    float duration = 1;
    float scale = 1;
    float rotation = 0;
    float delayBetweenLoops = 0.5f;
    TutorialSystem::RepeatType repeatType = TutorialSystem::RepeatType::PingPong;
    std::string text;
    engine::Vector2 textOffset{0, -150};
    tween::Ease ease = tween::Ease::InOutSine;
    std::vector<engine::Vector2> appearPositions{engine::Vector2()};
    bool appearInOrder = true;
    int currentPositionIndex = 0;

  private:
    void StopAndRestoreDefaults();
};

}  // namespace Lumoworks::TutorialSystem
