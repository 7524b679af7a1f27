#pragma once
// Where an SDK interface is reached: the local stand-in, or a replacement that tests put in its
// place. A world reset puts the stand-in back, in its start state.

#include "engine/world.h"
#include "sdk/scheduler.h"

namespace sdk {

// StandIn implements Interface (and Reset() when it keeps state); the slot is made on first
// use.
template <class Interface, class StandIn>
class StandInSlot {
  public:
    static Interface& Get() { return *Instance().current_; }
    // Null puts the stand-in back.
    static void Use(Interface* sdk) { Instance().current_ = sdk ? sdk : &Instance().standIn_; }
    static StandIn& standIn() { return Instance().standIn_; }

  private:
    StandInSlot() {
        engine::World::resetting().Subscribe([this] {
            Scheduler::DrainBackground();  // nothing of the old world still runs in it
            if constexpr (requires { standIn_.Reset(); }) standIn_.Reset();
            current_ = &standIn_;
        });
    }
    static StandInSlot& Instance() {
        static StandInSlot* slot = new StandInSlot();
        return *slot;
    }

    StandIn standIn_;
    Interface* current_ = &standIn_;
};

}  // namespace sdk
