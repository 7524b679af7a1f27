/*
 * Keeps one value slot per parameter of the current controller, matched by index, so parameter
 * names live in the controller and the current values live here. Setters and getters go through
 * the same lookup, which checks name and type, tops up the slots and hands back a pointer to one
 * of them. When the lookup gives null, a setter does nothing and a getter returns zero or false.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "integer";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}
}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Slots are filled from the current count upward, so leftovers from the previous controller
    // would otherwise stand in for the new one's defaults.
    values_.clear();
    AddNewParameters();
}

// Appends only the missing slots, so values already set survive. With 2 slots and 3 parameters,
// the loop runs for index 2 alone.
void Animator::AddNewParameters() const {
    const auto& params = parameters();
    for (size_t i = values_.size(); i < params.size(); ++i) {
        const AnimatorControllerParameter& p = params[i];
        // A trigger starts unset even when its defaultBool is true.
        values_.push_back({p.defaultFloat, p.defaultInt, p.type == Type::Bool && p.defaultBool});
    }
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Lets a reference be returned without a controller; being static, it outlives the call.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->parameters : none;
}

const Animator::Value* Animator::Find(const std::string& name, std::initializer_list<Type> types,
                                      const char* wanted) const {
    const auto& params = parameters();
    // Among parameters of the same name, the first one is used.
    auto it = std::find_if(params.begin(), params.end(),
                           [&](const AnimatorControllerParameter& p) { return p.name == name; });
    if (it == params.end()) {
        Log::WarningF("Animator on '{}': parameter '{}' does not exist", this->name(), name);
        return nullptr;
    }
    if (std::find(types.begin(), types.end(), it->type) == types.end()) {
        Log::WarningF("Animator on '{}': parameter '{}' has type {}, not {}", this->name(), name,
                      TypeName(it->type), wanted);
        return nullptr;
    }
    // The parameter found may lie past the end of the slots, so they must grow before the index is
    // used. Growth can move them, so the returned pointer is for immediate use only.
    AddNewParameters();
    return &values_[static_cast<size_t>(it - params.begin())];
}

Animator::Value* Animator::Find(const std::string& name, std::initializer_list<Type> types,
                                const char* wanted) {
    return const_cast<Value*>(std::as_const(*this).Find(name, types, wanted));
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, {Type::Float}, "float")) v->f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, {Type::Float}, "float");
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Find(name, {Type::Int}, "integer")) v->i = value;
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Find(name, {Type::Int}, "integer");
    return v ? v->i : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, {Type::Bool}, "bool")) v->b = value;
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, {Type::Bool, Type::Trigger}, "bool");
    return v && v->b;
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, {Type::Trigger}, "trigger")) v->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, {Type::Trigger}, "trigger")) v->b = false;
}

}  // namespace engine
