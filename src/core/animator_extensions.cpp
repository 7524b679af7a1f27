/*
 * Scans the animator's parameter list from the start on every call, so the cost grows with the
 * number of parameters.
 */
#include "core/animator_extensions.h"

#include <algorithm>

namespace Lumoworks::AnimatorExtensions {

bool HasParameter(const engine::Animator* animator, const std::string& paramName) {
    if (!animator) return false;
    const auto& parameters = animator->parameters();
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const auto& parameter) { return parameter.name == paramName; });
}

}  // namespace Lumoworks::AnimatorExtensions
