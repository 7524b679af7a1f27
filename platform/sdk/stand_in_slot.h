#pragma once
// Where an SDK interface is reached: the world's stand-in, or a replacement that tests put in its
// place. A fresh world has a fresh stand-in in the slot.

#include "engine/core/world_context.h"
#include "sdk/scheduler.h"

namespace sdk {

// StandIn implements Interface; the world's slot is made on first use.
template <class Interface, class StandIn>
class StandInSlot {
  public:
    static Interface& Get() { return *Instance().current_; }
    // Null puts the stand-in back.
    static void Use(Interface* sdk) { Instance().current_ = sdk ? sdk : &Instance().standIn_; }
    static StandIn& standIn() { return Instance().standIn_; }

    StandInSlot() = default;
    // Nothing of the stand-in still runs in the background when it goes.
    ~StandInSlot() { Scheduler::DrainBackground(); }
    StandInSlot(const StandInSlot&) = delete;
    StandInSlot& operator=(const StandInSlot&) = delete;

  private:
    static StandInSlot& Instance() { return engine::WorldContext::Get<StandInSlot>(); }

    StandIn standIn_;
    Interface* current_ = &standIn_;
};

}  // namespace sdk
