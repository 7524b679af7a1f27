#pragma once
// The base of the feedbacks: a panel that pops its content up at its appear position, wobbles it,
// hides itself when the animation ends and destroys its own object once hidden. Nothing is
// reused: every show is a new copy of a template.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect_transform.h"
#include "pool/poolable.h"
#include "presentation/base_panel.h"
#include "presentation/ifeedback.h"

namespace Lumoworks::FeedbackSystem {

class BaseFeedback : public PanelSystem::BasePanel, public IFeedback, public pool::IPoolable {
  public:
    // Editor-set: the rectangle that scales and rotates.
    engine::Ref<engine::RectTransform> content;

    engine::RectTransform* Content() const { return content.get(); }
    void SetContent(engine::RectTransform* value) { content = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    // Degrees; each show may flip its sign for good.
    float RotationAngle() const { return rotationAngle; }
    void SetRotationAngle(float value) { rotationAngle = value; }
    int RotationRepeat() const { return rotationRepeat; }
    void SetRotationRepeat(int value) { rotationRepeat = value; }
    engine::Vector2 AppearPosition() const { return appearPosition; }
    void SetAppearPosition(engine::Vector2 value) { appearPosition = value; }
    engine::Vector2 DisappearPosition() const { return disappearPosition; }
    void SetDisappearPosition(engine::Vector2 value) { disappearPosition = value; }
    bool HasFadeOnDisappear() const { return hasFadeOnDisappear; }
    void SetHasFadeOnDisappear(bool value) { hasFadeOnDisappear = value; }

    void OnSpawn() override;
    void OnDespawn() override;
    virtual void SetDefaults();

    void OnDestroy() override;

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PostDisappear() override;

    float duration = 0.25f;
    float scale = 1;
    float rotationAngle = 30;
    int rotationRepeat = 5;
    engine::Vector2 appearPosition;
    engine::Vector2 disappearPosition{0, 50};
    bool hasFadeOnDisappear = true;

  private:
    void KillContentTweens();
};

}  // namespace Lumoworks::FeedbackSystem
