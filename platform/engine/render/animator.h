#pragma once
// Drives an object's animation from the parameters of its controller: floats, integers, bools
// and triggers. Setting or reading a parameter the controller does not have, or one of another
// type, logs a warning and changes nothing (reads give the type's zero).

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/animator_controller.h"

namespace engine {

class Animator : public Component {
  public:
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Every parameter starts again from the controller's default.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // The playback speed multiplier; 1 is normal speed.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The controller's parameters; empty without a controller.
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(const std::string& name) const;
    // A trigger stays set until it is reset: this model has no transitions that take it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

  private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    using Type = AnimatorControllerParameterType;

    // The parameter's value when the controller has it with one of the types; null (after a
    // warning) otherwise.
    Value* Find(const std::string& name, std::initializer_list<Type> types, const char* wanted);
    const Value* Find(const std::string& name, std::initializer_list<Type> types,
                      const char* wanted) const;

    // Values for parameters added to the controller since it was set, at their defaults.
    void AddNewParameters() const;

    std::shared_ptr<const AnimatorController> controller_;
    // One per parameter of the controller, in its order.
    mutable std::vector<Value> values_;
    float speed_ = 1.0f;
};

}  // namespace engine
