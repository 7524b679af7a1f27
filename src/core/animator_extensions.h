#pragma once
// Questions about an animator's controller.

#include <string>

#include "engine/render/animator.h"

namespace Lumoworks::AnimatorExtensions {

// Whether one of the controller's parameters has exactly that name; false without an animator or
// a controller.
bool HasParameter(const engine::Animator* animator, const std::string& paramName);

}  // namespace Lumoworks::AnimatorExtensions
