#pragma once
// Tweens of any value read and written through a getter and a setter.

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "tween/tween.h"

namespace tween {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> ||
    std::same_as<T, engine::Vector2> || std::same_as<T, engine::Vector3> ||
    std::same_as<T, engine::Color> || std::same_as<T, engine::Quaternion>;

// Tweens from the getter's value when it first plays to `endValue` over `duration` seconds; the
// end value's type chooses the kind. Without a getter or setter: an error line and an inactive
// handle.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

}  // namespace tween
