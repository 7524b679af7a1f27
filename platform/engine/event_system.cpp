/*
 * Keeps the enabled event systems in the order they were enabled; when the last is disabled, the
 * one before it becomes current again.
 */
#include "engine/event_system.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    // Destroyed systems go first, so back() is a live one.
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable() {
    Enabled().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

}  // namespace engine
