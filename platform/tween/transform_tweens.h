#pragma once
// Shortcuts on transforms. Each tween's target is the transform (it dies with it); without a
// transform: an error line and an inactive handle.

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "tween/tween.h"

namespace tween {

enum class RotateMode {
    Shortest,   // the shorter way round to the end rotation
    Beyond360,  // through the euler angles, so that (0, 0, 360) is a full turn
};

Tween DOMove(engine::Transform* transform, engine::Vector3 to, float duration);
Tween DOMoveX(engine::Transform* transform, float to, float duration);
Tween DOMoveY(engine::Transform* transform, float to, float duration);
Tween DOMoveZ(engine::Transform* transform, float to, float duration);
Tween DOLocalMove(engine::Transform* transform, engine::Vector3 to, float duration);
Tween DOLocalMoveX(engine::Transform* transform, float to, float duration);
Tween DOLocalMoveY(engine::Transform* transform, float to, float duration);
Tween DOLocalMoveZ(engine::Transform* transform, float to, float duration);

// To the euler angles (degrees).
Tween DORotate(engine::Transform* transform, engine::Vector3 euler, float duration,
               RotateMode mode = RotateMode::Shortest);
Tween DOLocalRotate(engine::Transform* transform, engine::Vector3 euler, float duration,
                    RotateMode mode = RotateMode::Shortest);
Tween DORotateQuaternion(engine::Transform* transform, engine::Quaternion to, float duration);
// Turns to face the point (as seen from where the transform is now).
Tween DOLookAt(engine::Transform* transform, engine::Vector3 towards, float duration,
               engine::Vector3 up = engine::Vector3::up());

Tween DOScale(engine::Transform* transform, engine::Vector3 to, float duration);
Tween DOScale(engine::Transform* transform, float to, float duration);

// Out by `punch` from the local value and back, swinging `vibrato` times; elasticity (0..1)
// is how far the swings go past the start. Ends where it started. Rotation punches are in
// degrees.
Tween DOPunchPosition(engine::Transform* transform, engine::Vector3 punch, float duration,
                      int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(engine::Transform* transform, engine::Vector3 punch, float duration,
                      int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(engine::Transform* transform, engine::Vector3 punch, float duration,
                   int vibrato = 10, float elasticity = 1);

// Jolts of the local value up to `strength` per axis, `vibrato` of them over the duration,
// each turned from the opposite of the last by up to `randomness` degrees; with fadeOut they
// shrink to nothing. Ends where it started. The shakes draw on the library's own generator,
// seeded with the world, never on the engine's global one.
Tween DOShakePosition(engine::Transform* transform, float duration, engine::Vector3 strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(engine::Transform* transform, float duration, float strength = 1,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(engine::Transform* transform, float duration, engine::Vector3 strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(engine::Transform* transform, float duration, float strength = 90,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(engine::Transform* transform, float duration, engine::Vector3 strength,
                   int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(engine::Transform* transform, float duration, float strength = 1,
                   int vibrato = 10, float randomness = 90, bool fadeOut = true);

}  // namespace tween
