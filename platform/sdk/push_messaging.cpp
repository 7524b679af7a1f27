/*
 * Hands a single push token to all listeners, whether they register before or after it arrives.
 * The first registration starts the one token request; listeners wait in a list until Arrive
 * stores the token, and later ones are served from the stored copy. Both routes deliver through
 * the Scheduler's background side, and a mutex guards the state shared with the calling thread.
 */
#include "sdk/push_messaging.h"

#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "sdk/generated_id.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "pushMessaging";

class PushMessagingStandIn final : public PushMessaging {
  public:
    void AddTokenListener(TokenListener listener) override {
        Record::Write(kName, "AddTokenListener");
        std::optional<std::string> known;
        bool first;
        {
            // The token check and the listing share one lock. If they were split, Arrive could
            // empty the list in between and the new listener would wait forever.
            std::lock_guard<std::mutex> lock(mutex_);
            // True for one call only. With "delivers" false the request still counts as made, so
            // later listeners do not start another.
            first = !requested_;
            requested_ = true;
            known = token_;
            if (!known) listeners_.push_back(listener);
        }
        if (known) {
            Scheduler::InBackground([listener, token = *known] { Deliver(listener, token); });
        } else if (first && Script::Value(kName, "delivers", true)) {
            const std::string token =
                Script::Value<std::string>(kName, "token", GeneratedId("pushMessaging", 64));
            Scheduler::After(Script::Value(kName, "tokenDelay", 1.0), [this, token] {
                Scheduler::InBackground([this, token] { Arrive(token); });
            });
        }
    }

  private:
    // Records the delivery even when the listener is an empty function, which is then not called.
    static void Deliver(const TokenListener& listener, const std::string& token) {
        Record::Write(kName, "TokenReceived", {{"token", "<set>"}});
        if (listener) listener(token);
    }

    void Arrive(const std::string& token) {
        std::vector<TokenListener> listeners;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            token_ = token;
            listeners.swap(listeners_);
        }
        // Runs after the lock is released, because a listener may itself call AddTokenListener,
        // which takes the same non-recursive mutex.
        for (const auto& listener : listeners)
            Deliver(listener, token);
    }

    std::mutex mutex_;
    std::vector<TokenListener> listeners_;  // waiting for the token
    std::optional<std::string> token_;
    bool requested_ = false;
};

using Slot = StandInSlot<PushMessaging, PushMessagingStandIn>;

}  // namespace

PushMessaging& PushMessaging::Get() {
    return Slot::Get();
}

void PushMessaging::Use(PushMessaging* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
