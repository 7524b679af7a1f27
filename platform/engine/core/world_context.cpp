#include "engine/core/world_context.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
    bool holdsCode;
};

struct Registry {
    // Recursive: a constructor may ask for the states it needs.
    std::recursive_mutex mutex;
    std::vector<Entry> entries;  // in creation order
};

// Never destroyed: states still reachable when the process exits are left to it.
Registry& R() {
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

void* WorldContext::Make(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*),
                         bool holdsCode) {
    std::lock_guard lock(R().mutex);
    if (void* state = slot.load(std::memory_order_acquire)) return state;
    void* state = make();
    slot.store(state, std::memory_order_release);
    R().entries.push_back({&slot, destroy, holdsCode});
    return state;
}

void WorldContext::Clear() {
    for (;;) {
        Entry next;
        {
            std::lock_guard lock(R().mutex);
            auto& entries = R().entries;
            if (entries.empty()) return;
            auto it = std::find_if(entries.rbegin(), entries.rend(),
                                   [](const Entry& e) { return e.holdsCode; });
            auto pick = it != entries.rend() ? std::prev(it.base()) : std::prev(entries.end());
            next = *pick;
            entries.erase(pick);
        }
        // Outside the lock: a destructor may wait for a thread that asks for a state.
        next.destroy(next.slot->load(std::memory_order_acquire));
        next.slot->store(nullptr, std::memory_order_release);
    }
}

}  // namespace engine
