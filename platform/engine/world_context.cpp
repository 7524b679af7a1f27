#include "engine/world_context.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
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

void* WorldContext::Make(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
    std::lock_guard lock(R().mutex);
    if (void* state = slot.load(std::memory_order_acquire)) return state;
    void* state = make();
    slot.store(state, std::memory_order_release);
    R().entries.push_back({&slot, destroy});
    return state;
}

void WorldContext::Clear() {
    for (;;) {
        Entry newest;
        {
            std::lock_guard lock(R().mutex);
            if (R().entries.empty()) return;
            newest = R().entries.back();
            R().entries.pop_back();
        }
        // Outside the lock: a destructor may wait for a thread that asks for a state.
        newest.destroy(newest.slot->load(std::memory_order_acquire));
        newest.slot->store(nullptr, std::memory_order_release);
    }
}

}  // namespace engine
