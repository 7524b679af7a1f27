/*
 * Turns the pairs of touching colliders handed to Update into enter, stay and exit hooks on the
 * components of both sides. Update compares them with the pairs tracked from earlier calls, queues
 * events and delivers them once the comparison is done. Remove ends a collider's pairs at once
 * with exit hooks, while Forget drops them without any. Hooks may change the tracked pairs during
 * delivery, so each enter or stay is checked against them again before it is sent.
 */
#include "physics/contact_events.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {

namespace {

const char* HookName(bool trigger, int hook) {
    // Indexed by the value of Hook, so the columns must keep the order of that enum.
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[trigger ? 1 : 0][hook];
}

// The components that hear about the collider's contacts.
void CollectReceivers(Collider* collider, Rigidbody* body, std::vector<Component*>& out) {
    GameObject* own = collider->gameObject();
    // Null when the body sits on the collider's own object, so its components aren't listed twice.
    GameObject* other = body && body->gameObject() != own ? body->gameObject() : nullptr;
    out.clear();
    out.reserve(own->components().size() + (other ? other->components().size() : 0));
    for (auto& c : own->components())
        out.push_back(c.get());
    if (other)
        for (auto& c : other->components())
            out.push_back(c.get());
}

// The contact seen from self, into c (its contacts' buffer reused).
void See(Collider* self, Collider* other, const FoundPair* data, bool selfIsA, Collision& c) {
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.contacts.clear();
    // Exit events carry no data: the body is looked up as it is now, and the vectors are zero.
    if (!data) {
        c.rigidbody = other->attachedRigidbody();
        c.relativeVelocity = Vector3();
        c.impulse = Vector3();
        return;
    }
    c.rigidbody = selfIsA ? data->bodyB : data->bodyA;
    // The found data is stored as A sees it; B gets the opposite, so a normal of (0, 1, 0) becomes
    // (0, -1, 0).
    float sign = selfIsA ? 1.0f : -1.0f;
    c.relativeVelocity = data->relativeVelocity * sign;
    c.impulse = data->impulse * sign;
    for (const ContactPoint& p : data->contacts)
        c.contacts.push_back({p.point, p.normal * sign, self, other, p.separation});
}

}  // namespace

FoundPair& FoundPairs::Next() {
    if (count_ == pairs_.size()) pairs_.emplace_back();
    FoundPair& f = pairs_[count_++];
    // The buffer is taken out before the reset and put back after it, so its capacity serves the
    // next contacts.
    std::vector<ContactPoint> contacts = std::move(f.contacts);
    contacts.clear();
    f = FoundPair{};
    f.contacts = std::move(contacts);
    return f;
}

// The first id fills the high half: ids 1 and 2 give 4294967298. Swapped colliders give another
// key, so a pair must be reported in the same order every time. The casts to 32 bits keep a
// negative id from spilling into the other half.
ContactEvents::Key ContactEvents::KeyOf(const Collider* a, const Collider* b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a->GetInstanceID())) << 32) |
           static_cast<uint32_t>(b->GetInstanceID());
}

// Ordering by ids keeps the order of hooks independent of how pairs_ happens to be iterated.
void ContactEvents::Sort(std::vector<Event>& events) {
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.trigger != y.trigger) return x.trigger;
        if (x.a->GetInstanceID() != y.a->GetInstanceID())
            return x.a->GetInstanceID() < y.a->GetInstanceID();
        if (x.b->GetInstanceID() != y.b->GetInstanceID())
            return x.b->GetInstanceID() < y.b->GetInstanceID();
        return x.hook == Hook::Exit && y.hook != Hook::Exit;
    });
}

void ContactEvents::Send(Collider* self, Collider* other, Rigidbody* body, const Event& event,
                         bool selfIsA) {
    // A hook can lead to another Send before this one returns, so each nesting level has its own
    // buffers.
    if (sending_ == scratch_.size()) scratch_.emplace_back();
    Scratch& scratch = scratch_[sending_];
    struct Sending {
        size_t& depth;
        // Lowers the depth however the function is left, so the level can be used again.
        ~Sending() { --depth; }
    } sending{++sending_};
    std::vector<Component*>& receivers = scratch.receivers;
    CollectReceivers(self, body, receivers);
    Collision& collision = scratch.collision;
    if (!event.trigger) See(self, other, event.data, selfIsA, collision);
    // The receivers of one object share the owner of what their hooks make.
    std::optional<World::OwnerScope> owner;
    const GameObject* ownerObject = nullptr;
    for (Component* r : receivers) {
        // Tested right before each call, since an earlier hook in this loop may have destroyed or
        // disabled the receiver.
        if (!r->alive() || !r->awoken() || !r->isActiveAndEnabled()) continue;
        if (r->gameObject() != ownerObject) {
            owner.reset();
            owner.emplace(r);
            ownerObject = r->gameObject();
        }
        // An exception ends just the hook that threw it; it is logged and the next receivers still
        // get theirs.
        try {
            if (event.trigger) {
                if (event.hook == Hook::Enter)
                    r->OnTriggerEnter(other);
                else if (event.hook == Hook::Stay)
                    r->OnTriggerStay(other);
                else
                    r->OnTriggerExit(other);
            } else {
                if (event.hook == Hook::Enter)
                    r->OnCollisionEnter(collision);
                else if (event.hook == Hook::Stay)
                    r->OnCollisionStay(collision);
                else
                    r->OnCollisionExit(collision);
            }
        } catch (const std::exception& e) {
            Log::ErrorF("Exception in {}.{}: {}", r->typeName(),
                        HookName(event.trigger, static_cast<int>(event.hook)), e.what());
        } catch (...) {
            Log::ErrorF("Exception in {}.{}", r->typeName(),
                        HookName(event.trigger, static_cast<int>(event.hook)));
        }
    }
}

void ContactEvents::Deliver(const Event& event) {
    // Hooks may end pairs (a collider disabled or destroyed) before their turn comes.
    auto live = [&] {
        // A pair that ended and began again has the same key but a new generation, so events
        // queued for the old one no longer match.
        auto it = pairs_.find(event.key);
        return it != pairs_.end() && it->second.generation == event.generation && it->second.a &&
               it->second.b;
    };
    if (event.hook == Hook::Exit) {
        // Exit is sent only after an enter. If a hook removes a collider whose enter is still
        // queued, the exit is dropped here and the queued enter then fails live().
        if (!event.entered) return;
    } else {
        if (!live()) return;
        // Set before sending, so that a hook which ends the pair during its own enter still brings
        // about the exit.
        if (event.hook == Hook::Enter) pairs_[event.key].entered = true;
    }
    Rigidbody* bodyA = event.data ? event.data->bodyA : event.a->attachedRigidbody();
    Rigidbody* bodyB = event.data ? event.data->bodyB : event.b->attachedRigidbody();
    Send(event.a, event.b, bodyA, event, true);
    // The hooks of A may have ended the pair, and B then hears no enter or stay. An exit goes to
    // both sides regardless.
    if (event.hook != Hook::Exit && !live()) return;
    Send(event.b, event.a, bodyB, event, false);
}

// Events point into found, so its elements must stay in place until the last one is delivered.
void ContactEvents::Update(std::span<const FoundPair> found) {
    int update = ++updates_;
    std::vector<Event>& events = updateEvents_;
    events.clear();
    for (const FoundPair& f : found) {
        Key key = KeyOf(f.a, f.b);
        auto it = pairs_.find(key);
        // A pair whose trigger flag changed ends as the old kind and starts anew as the other,
        // with a new generation.
        if (it != pairs_.end() && it->second.trigger != f.trigger) {
            const Tracked& old = it->second;
            events.push_back({key, Hook::Exit, old.trigger, old.generation, old.entered, old.rawA,
                              old.rawB, nullptr});
            pairs_.erase(it);
            it = pairs_.end();
        }
        if (it == pairs_.end()) {
            Tracked t{f.a, f.b, f.a, f.b, f.trigger, false, ++nextGeneration_, update};
            pairs_.emplace(key, t);
            events.push_back({key, Hook::Enter, f.trigger, t.generation, false, f.a, f.b, &f});
        } else {
            it->second.seen = update;
            events.push_back(
                {key, Hook::Stay, f.trigger, it->second.generation, true, f.a, f.b, &f});
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Tracked& t = it->second;
        // A collider destroyed but not yet gone keeps its pairs until it leaves the world.
        if (t.seen == update || !t.a || !t.b) {
            ++it;
            continue;
        }
        // The event copies what it needs before the erase below destroys the tracked pair.
        events.push_back(
            {it->first, Hook::Exit, t.trigger, t.generation, t.entered, t.rawA, t.rawB, nullptr});
        it = pairs_.erase(it);
    }
    Sort(events);
    for (const Event& e : events)
        Deliver(e);
}

void ContactEvents::Remove(Collider* collider) {
    // A local list, because a hook may get here while Update is still walking updateEvents_.
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Tracked& t = it->second;
        if (t.rawA != collider && t.rawB != collider) {
            ++it;
            continue;
        }
        events.push_back(
            {it->first, Hook::Exit, t.trigger, t.generation, t.entered, t.rawA, t.rawB, nullptr});
        it = pairs_.erase(it);
    }
    Sort(events);
    for (const Event& e : events)
        Deliver(e);
}

void ContactEvents::Forget(Collider* collider) {
    // Matches the raw pointers, which stay comparable after a and b have gone null.
    std::erase_if(pairs_, [&](const auto& p) {
        return p.second.rawA == collider || p.second.rawB == collider;
    });
}

}  // namespace engine::detail
