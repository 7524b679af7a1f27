/*
 * Queues path requests and calculates them once a frame, outside the code that made them.
 * StartPath marks a request Pending and appends it to its instance's queue; the input phase
 * handler CalculateQueued empties the queues of the enabled instances and sends each waiting
 * request through Complete, which calculates it and runs its callback. BlockUntilCalculated takes
 * the same last step right away. The list of enabled instances and the handler are shared through
 * the world context, and callbacks may change all of this while a batch is running.
 */
#include "nav/astar_path.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "nav/tag_region.h"

namespace nav {

namespace {

// Not copyable, because the destructor removes the phase handler and a copy would remove it a
// second time.
struct Instances {
    Instances() = default;
    ~Instances() { engine::World::RemovePhaseHandler(calculation); }
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;

    // Enabled instances, in the order they were enabled.
    std::vector<engine::Ref<AstarPath>> enabled;
    // The calculation's lists, kept from frame to frame.
    std::vector<engine::Ref<AstarPath>> calculating;
    std::vector<std::shared_ptr<Path>> batch;
    // The queued paths are calculated in the frame's input phase once an instance has woken.
    int calculation = 0;
};

Instances& I() {
    return engine::WorldContext::Get<Instances>();
}

std::vector<engine::Ref<AstarPath>>& Enabled() {
    return I().enabled;
}

// Exceptions stop here, so one failing callback doesn't keep the rest of the batch from being
// calculated.
void RunCallback(const std::shared_ptr<Path>& path) {
    if (!path->callback) return;
    try {
        path->callback(path);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("AstarPath: a path callback threw: {}", e.what());
    } catch (...) {
        engine::Log::Error("AstarPath: a path callback threw");
    }
}

}  // namespace

AstarPath* AstarPath::active() {
    auto& enabled = Enabled();
    // References to destroyed instances are dropped first, so the last entry is a living one.
    std::erase_if(enabled, [](const engine::Ref<AstarPath>& a) { return !a; });
    return enabled.empty() ? nullptr : enabled.back().get();
}

void AstarPath::Awake() {
    // Zero means no handler is registered yet; later instances share the first one's, so the
    // queues are worked through once per phase.
    if (!I().calculation)
        I().calculation = engine::World::AddPhaseHandler(engine::Phase::Input, CalculateQueued);
    if (scanOnStartup) Scan();
}

void AstarPath::OnEnable() {
    AstarPath* previous = active();
    if (previous && previous != this)
        engine::Log::WarningF(
            "AstarPath: more than one path-finding system is enabled; \"{}\" takes over from "
            "\"{}\"",
            name(), previous->name());
    // The earlier instance stays in the list and becomes active again when this one is disabled.
    Enabled().push_back(this);
}

void AstarPath::OnDisable() {
    std::erase_if(Enabled(),
                  [this](const engine::Ref<AstarPath>& a) { return !a || a.get() == this; });
}

void AstarPath::OnDestroy() {
    // The waiting requests fail without their callbacks: their owners are going too, as a rule.
    for (auto& path : queue_)
        if (path->state() == PathState::Pending) {
            path->FailWithError("The path-finding system was destroyed");
            path->SetState(PathState::Returned);
        }
    queue_.clear();
}

void AstarPath::Scan() {
    // The scan must come first: it sets the tags back to 0 and would wipe out what the regions
    // applied.
    gridGraph.Scan();
    ApplyTagRegions();
}

void AstarPath::ApplyTagRegions() {
    for (TagRegion* region : engine::FindObjectsOfType<TagRegion>())
        if (region->enabled() && region->applyOnScan) region->ApplyTo(gridGraph);
}

void AstarPath::StartPath(const std::shared_ptr<Path>& path) {
    if (!path) {
        engine::Log::Error("AstarPath: StartPath was given no path");
        return;
    }
    if (path->state() != PathState::Created) {
        engine::Log::Error("AstarPath: this path was already started; construct a new one");
        return;
    }
    path->SetState(PathState::Pending);
    queue_.push_back(path);
}

void AstarPath::BlockUntilCalculated(const std::shared_ptr<Path>& path) {
    if (!path || path->IsDone()) return;
    // A path already in the queue stays there; CalculateQueued later skips it, as it is no longer
    // Pending by then.
    path->SetState(PathState::Pending);
    Complete(path);
}

void AstarPath::Complete(const std::shared_ptr<Path>& path) {
    // A request that failed while it waited is not calculated, but its callback still hears of it.
    if (path->error)
        path->SetState(PathState::Returned);
    else
        search_.Calculate(gridGraph, *path);
    RunCallback(path);
}

void AstarPath::CalculateQueued() {
    // The kept lists are borrowed while the callbacks run, which may do anything (even step
    // the world or reset it).
    std::vector<engine::Ref<AstarPath>> instances;
    std::vector<std::shared_ptr<Path>> batch;
    // Swapping leaves empty lists behind, so a nested run started by a callback doesn't touch the
    // ones in use here.
    instances.swap(I().calculating);
    batch.swap(I().batch);
    // Works on a copy, since callbacks may enable or disable instances and so change the original
    // list during the loop.
    instances.assign(Enabled().begin(), Enabled().end());
    // Requests made by the callbacks wait for the next frame.
    for (auto& ref : instances) {
        AstarPath* astar = ref.get();
        if (!astar) continue;
        // The instance gets the empty list in exchange, and requests made by callbacks collect
        // there.
        batch.swap(astar->queue_);
        for (auto& path : batch) {
            if (path->state() != PathState::Pending) continue;
            // Tested for each path, not once per instance, because any callback before it may have
            // destroyed the instance.
            if (ref) {
                astar->Complete(path);
            } else {
                // A callback destroyed the system.
                path->FailWithError("The path-finding system was destroyed");
                path->SetState(PathState::Returned);
            }
        }
        batch.clear();
    }
    instances.clear();
    // Looked up afresh, as a callback may have reset the world; if nothing is found the lists are
    // simply freed.
    if (Instances* kept = engine::WorldContext::Find<Instances>()) {
        kept->calculating.swap(instances);
        kept->batch.swap(batch);
    }
}

}  // namespace nav
