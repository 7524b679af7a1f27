/*
 * Turns transform shortcuts into tweens along two routes. Moves, turns and scales hand a getter
 * and a setter to To, while punches and shakes build a path of offsets up front and play it
 * through a PathCore made in Vibrate. The closures hold the raw transform pointer, so every tween
 * is given the transform as its target with SetTarget, which ends the tween when the transform
 * goes. The public functions check for null, directly or through a helper, before the pointer is
 * used.
 */
#include "tween/transform_tweens.h"

#include <memory>

#include "engine/core/log.h"
#include "tween/manager.h"
#include "tween/value_tweens.h"
#include "tween/vibration.h"

namespace tween {

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Returns true when the caller must stop. The shortcut's name is passed in so the log shows the
// function the user called, not a shared helper.
bool Missing(const Transform* transform, const char* shortcut) {
    if (transform) return false;
    engine::Log::ErrorF("Tweens: {} needs a transform", shortcut);
    return true;
}

// One axis (0, 1, 2) of the world or local position.
Tween MoveAxis(Transform* t, int axis, bool local, float to, float duration) {
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](float v) {
        // The whole position is read again at each step and one axis replaced, so tweens on
        // different axes can run together. With (1, 2, 3), axis 1 and v = 5, this writes (1, 5,
        // 3); a position remembered from the start would undo the other tweens.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return To<float>(get, set, to, duration).SetTarget(*t);
}

Tween Rotate(Transform* t, bool local, Vector3 euler, float duration, RotateMode mode) {
    // Interpolating the angles themselves keeps full turns: from (0, 0, 0) to (0, 0, 360) the z
    // angle passes through 180. As quaternions those two ends are the same orientation, so the
    // other branch would show no turn.
    if (mode == RotateMode::Beyond360) {
        auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
        auto set = [t, local](Vector3 e) {
            local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e);
        };
        return To<Vector3>(get, set, euler, duration).SetTarget(*t);
    }
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](Quaternion q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    return To<Quaternion>(get, set, Quaternion::Euler(euler), duration).SetTarget(*t);
}

enum class Channel { Position, Rotation, Scale };

// The channels' lambdas have different types, so std::function gives them one return type. Scale
// leaves the switch for the last return, which also gives the function a result on every path;
// LocalSetter is built the same way and has to pair the same channel with the same property.
std::function<Vector3()> LocalGetter(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t] { return t->localPosition(); };
        case Channel::Rotation:
            return [t] { return t->localEulerAngles(); };
        case Channel::Scale:
            break;
    }
    return [t] { return t->localScale(); };
}

std::function<void(Vector3)> LocalSetter(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t](Vector3 v) { t->SetLocalPosition(v); };
        case Channel::Rotation:
            return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
        case Channel::Scale:
            break;
    }
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

Tween Vibrate(Transform* t, Channel channel, std::vector<Vector3> path, float duration) {
    auto core =
        std::make_shared<detail::PathCore>(LocalGetter(t, channel), LocalSetter(t, channel),
                                           std::move(path), detail::CheckedDuration(duration));
    // This core is not made by To, so it has to be registered here; the manager's update plays
    // only what is in its lists.
    detail::Manager::Get().Add(core);
    return detail::HandleAccess::Make<Tween>(core).SetTarget(*t);
}

Tween Punch(Transform* t, const char* name, Channel channel, Vector3 punch, float duration,
            int vibrato, float elasticity) {
    if (Missing(t, name)) return {};
    return Vibrate(t, channel, detail::PunchPath(punch, vibrato, elasticity), duration);
}

Tween Shake(Transform* t, const char* name, Channel channel, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
    if (Missing(t, name)) return {};
    // Reached only after the null check, so a refused call draws nothing from the shared generator
    // and later shakes stay the same. The path is drawn now, not when the tween starts, so the
    // order of the shake calls decides which numbers each one gets.
    auto path = detail::ShakePath(strength, vibrato, randomness, fadeOut,
                                  detail::Manager::Get().shakeRandom());
    return Vibrate(t, channel, std::move(path), duration);
}

}  // namespace

Tween DOMove(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "DOMove")) return {};
    return To<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to,
                       duration)
        .SetTarget(*t);
}

Tween DOMoveX(Transform* t, float to, float duration) {
    // The conditional needs an expression of type Tween on both sides, which {} is not. MoveAxis
    // is evaluated only for a transform that exists.
    return Missing(t, "DOMoveX") ? Tween() : MoveAxis(t, 0, false, to, duration);
}
Tween DOMoveY(Transform* t, float to, float duration) {
    return Missing(t, "DOMoveY") ? Tween() : MoveAxis(t, 1, false, to, duration);
}
Tween DOMoveZ(Transform* t, float to, float duration) {
    return Missing(t, "DOMoveZ") ? Tween() : MoveAxis(t, 2, false, to, duration);
}

Tween DOLocalMove(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "DOLocalMove")) return {};
    return To<Vector3>([t] { return t->localPosition(); },
                       [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration)
        .SetTarget(*t);
}

Tween DOLocalMoveX(Transform* t, float to, float duration) {
    return Missing(t, "DOLocalMoveX") ? Tween() : MoveAxis(t, 0, true, to, duration);
}
Tween DOLocalMoveY(Transform* t, float to, float duration) {
    return Missing(t, "DOLocalMoveY") ? Tween() : MoveAxis(t, 1, true, to, duration);
}
Tween DOLocalMoveZ(Transform* t, float to, float duration) {
    return Missing(t, "DOLocalMoveZ") ? Tween() : MoveAxis(t, 2, true, to, duration);
}

Tween DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Missing(t, "DORotate") ? Tween() : Rotate(t, false, euler, duration, mode);
}

Tween DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Missing(t, "DOLocalRotate") ? Tween() : Rotate(t, true, euler, duration, mode);
}

Tween DORotateQuaternion(Transform* t, Quaternion to, float duration) {
    if (Missing(t, "DORotateQuaternion")) return {};
    return To<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                          to, duration)
        .SetTarget(*t);
}

Tween DOLookAt(Transform* t, Vector3 towards, float duration, Vector3 up) {
    // Checked here as well as in DORotateQuaternion, because the position is read before that
    // call.
    if (Missing(t, "DOLookAt")) return {};
    // The direction is fixed at the call. If the transform moves later, or this waits in a
    // sequence behind a move, the end rotation is still the one seen from here.
    Vector3 direction = towards - t->position();
    Quaternion end = t->rotation();
    // A direction of almost no length has no usable heading. The limit is on the squared length,
    // so it stands for a distance of 1e-5.
    if (direction.sqrMagnitude() > 1e-10f)
        end = Quaternion::LookRotation(direction, up);
    else
        engine::Log::Warning(
            "Tweens: DOLookAt towards the transform's own position keeps its rotation");
    // The tween is made even when the end equals the present rotation, so it still takes up its
    // duration in a sequence and calls on the handle still have a tween behind them.
    return DORotateQuaternion(t, end, duration);
}

Tween DOScale(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "DOScale")) return {};
    return To<Vector3>([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to,
                       duration)
        .SetTarget(*t);
}

Tween DOScale(Transform* t, float to, float duration) {
    // One factor for the three axes: 2 becomes (2, 2, 2). The null check is left to the vector
    // overload.
    return DOScale(t, Vector3(to, to, to), duration);
}

Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, "DOPunchPosition", Channel::Position, punch, duration, vibrato, elasticity);
}

Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The offsets are applied to local euler angles, not to a quaternion.
    return Punch(t, "DOPunchRotation", Channel::Rotation, punch, duration, vibrato, elasticity);
}

Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, "DOPunchScale", Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, "DOShakePosition", Channel::Position, duration, strength, vibrato, randomness,
                 fadeOut);
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    // The Vector3 argument picks the other overload, so this does not call itself. The same
    // strength on each axis makes the shake uniform in its limits; the rotation and scale versions
    // do the same.
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, "DOShakeRotation", Channel::Rotation, duration, strength, vibrato, randomness,
                 fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut);
}

Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    // The public order is duration, then strength, while Punch takes its vector before the
    // duration; keep to the helper's order when adding a channel.
    return Shake(t, "DOShakeScale", Channel::Scale, duration, strength, vibrato, randomness,
                 fadeOut);
}

Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                        fadeOut);
}

}  // namespace tween
