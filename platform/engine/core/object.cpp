/*
 * Gives every object an id and a life record that it shares with weak handles, so a handle can
 * tell that its target is gone even after the memory is freed.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails.
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

Object::Object()
    : instanceId_(NextInstanceId()),
      life_(std::make_shared<LifeState>(LifeState{true, false, this})) {}

Object::~Object() {
    life_->alive = false;
    life_->freed = true;
}

void Object::MarkDestroyed() {
    if (!life_->alive) return;
    // Cleared before the handlers run, so a nested call returns early and handles already read as
    // null.
    life_->alive = false;
    destroyed_.Invoke();
    destroyed_.Clear();
}

}  // namespace engine
