#pragma once
// The pairs of colliders that touch, step to step, and the enter, stay and exit hooks they raise.
// Hooks go to every active, enabled component on each collider's object and, when different, on
// its rigid body's object; pairs are handled in the order of the colliders' instance ids,
// triggers before collisions.

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "physics/collider.h"
#include "physics/collision.h"
#include "physics/rigidbody.h"

namespace engine::detail {

// A touching pair found in a step, seen from a (the collider with the lower instance id).
struct FoundPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;  // the colliders' bodies, if any
    Rigidbody* bodyB = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;  // b's minus a's
    Vector3 impulse;           // on a
};

// The pairs found in a step, kept from step to step so that their buffers are reused.
class FoundPairs {
  public:
    void clear() { count_ = 0; }
    // A new pair at the end, its fields cleared.
    FoundPair& Next();
    // Takes back the pair Next gave last.
    void Drop() { --count_; }
    std::span<const FoundPair> pairs() const { return {pairs_.data(), count_}; }

  private:
    std::vector<FoundPair> pairs_;
    size_t count_ = 0;
};

class ContactEvents {
  public:
    // The pairs touching in this step (a with the lower id): raises the hooks.
    void Update(std::span<const FoundPair> found);
    // The collider leaves the world: exit hooks for the pairs it was in.
    void Remove(Collider* collider);
    // The collider is gone without hooks (the process is ending).
    void Forget(Collider* collider);

  private:
    using Key = uint64_t;  // the two instance ids
    struct Tracked {
        Ref<Collider> a, b;
        Collider* rawA = nullptr;  // for the exit of a collider being destroyed
        Collider* rawB = nullptr;
        bool trigger = false;
        bool entered = false;
        int generation = 0;
        int seen = 0;  // the last update that found it
    };
    enum class Hook { Enter, Stay, Exit };
    struct Event {
        Key key;
        Hook hook;
        bool trigger;
        int generation;  // of the tracked pair (enter and stay)
        bool entered;    // whether an exit has an enter to close
        Collider* a;
        Collider* b;
        const FoundPair* data;
    };

    static Key KeyOf(const Collider* a, const Collider* b);
    static void Sort(std::vector<Event>& events);
    void Deliver(const Event& event);
    void Send(Collider* self, Collider* other, Rigidbody* body, const Event& event, bool selfIsA);

    std::unordered_map<Key, Tracked> pairs_;
    std::vector<Event> updateEvents_;
    // What a Send collects, one for each Send under way (a hook may end pairs, which sends).
    struct Scratch {
        std::vector<Component*> receivers;
        Collision collision;
    };
    std::deque<Scratch> scratch_;
    size_t sending_ = 0;
    int nextGeneration_ = 0;
    int updates_ = 0;
};

}  // namespace engine::detail
