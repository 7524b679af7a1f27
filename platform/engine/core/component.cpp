/*
 * Implements the parts of a component that depend on its scene object, forwarding name, tag and
 * transform to it.
 */
#include "engine/core/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

int Component::typeIndex() const {
    if (typeIndex_ < 0) {
        // The map's size before insertion is the next free number: the first type asked gets 0,
        // the second 1, and a known type keeps its own.
        static std::unordered_map<std::type_index, int> indices;
        typeIndex_ =
            indices.try_emplace(typeid(*this), static_cast<int>(indices.size())).first->second;
    }
    return typeIndex_;
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

std::string Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

// Unlike name(), this needs an attached object.
const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before World is told, so hooks it runs see the new value.
    enabled_ = enabled;
    World::OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace engine
