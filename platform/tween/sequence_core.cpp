/*
 * Lays children and callbacks out as items with a start and an end, then shows that timeline at
 * whatever time the base class asks for. Building calls pass Editable and, for children, Nestable
 * before Place stores the item; Startup sorts the items once. Render turns loop and time into one
 * eased position, and RenderTimeline moves from shownAt_ to it. shownAt_ decides which children
 * are touched, while passReach_ decides which callbacks are due.
 */
#include "tween/sequence_core.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tween::detail {

bool SequenceCore::Editable(const char* what) const {
    if (dead) return false;
    // A nested sequence is closed because its parent stored its end when placing it; a later
    // change of length would leave that end out of date.
    if (!started && !parent) return true;
    engine::Log::WarningF("Tweens: {} refused: a sequence is fixed once it plays or is nested",
                          what);
    return false;
}

bool SequenceCore::Nestable(const std::shared_ptr<Core>& child) const {
    const char* problem = nullptr;
    if (!child || child->dead)
        problem = "the tween is gone";
    else if (child->parent)
        problem = "the tween is already in a sequence";
    else if (child->started)
        problem = "the tween has already played";
    for (const Core* c = this; c && !problem; c = c->parent)
        if (c == child.get()) problem = "a sequence cannot hold itself";
    if (!problem) return true;
    engine::Log::WarningF("Tweens: cannot nest in a sequence: {}", problem);
    return false;
}

void SequenceCore::Place(double at, const std::shared_ptr<Core>& child) {
    // Written as a negated comparison so that NaN is caught too.
    if (!(at >= 0)) {
        engine::Log::WarningF("Tweens: a sequence time of {} s is taken as 0", at);
        at = 0;
    }
    // Must come before TotalDuration is read, because endless loops have no finite end to store.
    if (child->loops < 0) {
        engine::Log::Warning("Tweens: a tween with infinite loops plays once inside a sequence");
        child->loops = 1;
    }
    child->parent = this;
    Item item;
    // The delay moves the item but not lastPlaced_. A child of 1 s with a 0.5 s delay placed at 2
    // spans 2.5 to 3.5, and a Join after it is placed at 2.
    item.start = at + child->delay;
    item.end = item.start + child->TotalDuration();
    item.child = child;
    items_.push_back(std::move(item));
    lastPlaced_ = at;
    duration_ = std::max(duration_, items_.back().end);
}

void SequenceCore::Append(const std::shared_ptr<Core>& child) {
    if (Editable("Append") && Nestable(child)) Place(duration_, child);
}

void SequenceCore::Join(const std::shared_ptr<Core>& child) {
    // Intervals and callbacks appended since do not move lastPlaced_, so this still lines up with
    // the last tween; with none placed yet it means 0.
    if (Editable("Join") && Nestable(child)) Place(lastPlaced_, child);
}

void SequenceCore::Insert(double at, const std::shared_ptr<Core>& child) {
    if (Editable("Insert") && Nestable(child)) Place(at, child);
}

void SequenceCore::AppendInterval(double seconds) {
    if (!Editable("AppendInterval")) return;
    if (seconds > 0) duration_ += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
    if (!Editable("PrependInterval") || !(seconds > 0)) return;
    for (auto& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    duration_ += seconds;
    lastPlaced_ += seconds;
}

void SequenceCore::AppendCallback(Callback callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (!Editable("InsertCallback")) return;
    if (!(at >= 0)) {
        engine::Log::WarningF("Tweens: a sequence time of {} s is taken as 0", at);
        at = 0;
    }
    Item item;
    item.start = item.end = at;
    item.callback = std::move(callback);
    items_.push_back(std::move(item));
    duration_ = std::max(duration_, at);
}

void SequenceCore::Startup() {
    // Stable, so items with the same start run in the order they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(int loop, double time) {
    double d = duration_;
    bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    bool quiet = false;
    if (loop != shownLoop_) {
        // Moved across loops without passing their ends (an owner moving backwards): show
        // the new loop afresh, without its callbacks.
        RewindChildren();
        shownAt_ = -1;
        passReach_ = backward ? d : -1;
        // The jump shows this position without callbacks, yet passReach_ still moves up to it, so
        // those skipped do not run later in the same pass.
        shownLoop_ = loop;
        quiet = true;
    }
    double t = backward ? d - time : time;
    // In a return pass time runs from the end: with d = 4 and a linear ease, time 1 gives t = 3.
    // The check on d avoids 0 / 0 for an empty timeline.
    double at = d > 0 ? d * EaseAt(static_cast<float>(t / d)) : 0.0;
    RenderTimeline(at, backward, quiet);
}

bool SequenceCore::RenderTimeline(double at, bool backwardPass, bool quiet) {
    if (at == shownAt_) return true;
    bool forward = at > shownAt_;
    unsigned gen = generation();
    // Children are shown when the move reaches their span; callbacks run once per pass, when
    // the pass first reaches their time (going back, in a back-and-forth loop's return pass).
    auto visit = [&](Item& item) {
        if (item.child) {
            // A child is touched if the move overlaps its span. For a span of 1 to 2, a move from
            // 0.5 to 3 seeks it to 2, past its end, so it is left finished; the next move, 3 to
            // 3.5, skips it.
            bool touched = forward ? item.start <= at && item.end > shownAt_
                                   : item.end >= at && item.start < shownAt_;
            if (touched) item.child->SeekNested(at - item.start, backwardPass);
        } else if (!quiet) {
            // Measured against passReach_ and not shownAt_, because an overshooting ease can swing
            // back. A callback at 1 that ran on reaching 1.2 does not run again when the time dips
            // to 0.9 and returns to 1.1.
            bool due = backwardPass ? item.start < passReach_ && item.start >= at
                                    : item.start > passReach_ && item.start <= at;
            if (due) Fire(item.callback);
        }
        // A callback may kill or rewind this sequence. The walk then stops without storing its
        // position, which would overwrite the state just reset.
        return !Interrupted(gen);
    };
    if (forward) {
        for (auto& item : items_)
            if (!visit(item)) return false;
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (!visit(*it)) return false;
    }
    shownAt_ = at;
    passReach_ = backwardPass ? std::min(passReach_, at) : std::max(passReach_, at);
    return true;
}

void SequenceCore::BeginLoop(int loop) {
    shownLoop_ = loop;
    if (loopType == LoopType::Yoyo) {
        // The turn: callbacks at the turning point have just run.
        passReach_ = loop % 2 == 1 ? duration_ : 0.0;
        return;
    }
    RewindChildren();
    shownAt_ = -1;
    passReach_ = -1;
}

void SequenceCore::RewindChildren() {
    // Last to first, so that where children share a property the earliest start value is written
    // last. After moves 0 to 5 and 5 to 9, this restores 5 and then 0.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->child && !it->child->dead && it->child->started) it->child->Rewind();
}

void SequenceCore::RewindContent() {
    RewindChildren();
    shownAt_ = -1;
    passReach_ = -1;
    shownLoop_ = 0;
}

void SequenceCore::KillChildren() {
    for (auto& item : items_)
        if (item.child) item.child->Kill();
}

void SequenceCore::Abandon() {
    // Children are reached through the items because the manager drops nested cores from its own
    // list.
    Core::Abandon();
    for (auto& item : items_)
        if (item.child) item.child->Abandon();
}

}  // namespace tween::detail
