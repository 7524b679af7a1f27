#pragma once
// What an animator plays: a named controller and the parameters its transitions read. Authored
// content, shared between the animators that use it.

#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
};

}  // namespace engine
