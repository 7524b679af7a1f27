/*
 * Builds a tween from a getter, a setter and an end value. The function wraps them in a shared
 * core, registers that core with the manager and returns a handle made from the same core. The
 * template's body is in this source file, so the explicit instantiations at the end supply the
 * code that callers link against.
 */
#include "tween/value_tweens.h"

#include <memory>

#include "engine/core/log.h"
#include "tween/manager.h"
#include "tween/value_core.h"

namespace tween {

// The identity wrappers keep the callables out of deduction: a lambda converts to std::function,
// and T comes from endValue alone, so 5.0f picks float and 5 picks int.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    if (!getter || !setter) {
        engine::Log::Error("Tweens: To needs a getter and a setter");
        return {};
    }
    auto core = std::make_shared<detail::ValueCore<T>>(std::move(getter), std::move(setter),
                                                       endValue, detail::CheckedDuration(duration));
    detail::Manager::Get().Add(core);
    return detail::HandleAccess::Make<Tween>(core);
}

// A type added to the TweenValue concept needs an instantiation here too; otherwise its callers
// compile but do not link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween To<engine::Vector2>(std::function<engine::Vector2()>,
                                   std::function<void(engine::Vector2)>, engine::Vector2, float);
template Tween To<engine::Vector3>(std::function<engine::Vector3()>,
                                   std::function<void(engine::Vector3)>, engine::Vector3, float);
template Tween To<engine::Color>(std::function<engine::Color()>, std::function<void(engine::Color)>,
                                 engine::Color, float);
template Tween To<engine::Quaternion>(std::function<engine::Quaternion()>,
                                      std::function<void(engine::Quaternion)>, engine::Quaternion,
                                      float);

}  // namespace tween
