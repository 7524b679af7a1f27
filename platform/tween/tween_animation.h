#pragma once
// One tween authored on an object: a property of the object's transform run to, from or by a
// value. The tween is made when the component starts (or at the first control call before that),
// playing when autoPlay is set and paused otherwise; it is kept after it completes (for Restart
// and Rewind) and dies with the component or its object.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"

namespace tween {

enum class TweenProperty {
    Position,
    LocalPosition,
    Rotation,       // euler angles, degrees
    LocalRotation,  // the same
    Scale,          // local
};

enum class TweenValueMode {
    To,    // from the current value to the value
    From,  // from the value to the current one (the value shows at once)
    By,    // from the current value to it plus the value
};

struct TweenAnimationSettings {
    TweenProperty property = TweenProperty::LocalPosition;
    TweenValueMode mode = TweenValueMode::To;
    engine::Vector3 value;
    RotateMode rotateMode = RotateMode::Shortest;
    float duration = 1;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    // -1 for infinite.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    // Empty: none.
    std::string id;
};

class TweenAnimation : public engine::Component {
  public:
    const TweenAnimationSettings& settings() const { return settings_; }
    // Taken when the tween is made; refused (with a warning) once it is.
    void SetSettings(TweenAnimationSettings settings);

    // Goes on from where it stands.
    void Play();
    void Pause();
    // From the start again, delay included.
    void Restart();
    // Back to the start, paused.
    void Rewind();
    // Jumps to the end (of the current loop when loops are infinite).
    void Complete();

    // The tween, once made; inactive after it died.
    Tween tween() const { return tween_; }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    void Start() override;
    void OnDestroy() override;

  private:
    // The tween, made on first need.
    Tween& Made();
    Tween Build();

    TweenAnimationSettings settings_;
    Tween tween_;
    bool made_ = false;
};

}  // namespace tween
