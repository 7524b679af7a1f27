/*
 * Plays the timeline of one tween or sequence. Update spends the delay, starts the tween and hands
 * the frame's time to MoveForward, which plays loop after loop until the time is used up or the
 * tween completes; a nested tween is moved through SeekNested instead, which can also go back.
 * Callbacks may kill, rewind or complete the tween in the middle of this, so the code saves
 * generation_ and stops when Interrupted reports a change.
 */
#include "tween/core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "tween/manager.h"

namespace tween::detail {

namespace {
// Times this close to a loop end count as reaching it (frame times are summed in floats).
constexpr double kEpsilon = 1e-5;
}  // namespace

Core::Core(bool sequence)
    : isSequence(sequence), ease(sequence ? Ease::Linear : Manager::Get().defaultEase) {}

int Core::Loops() const {
    return endAfterLoops_ > 0 ? endAfterLoops_ : loops;
}

double Core::TotalDuration() const {
    int n = Loops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * std::max(n, 1);
}

// The key shows that a shared target was set; an empty weak_ptr alone would also count as expired.
bool Core::TargetGone() const {
    return (targetLife && !targetLife->alive) || (sharedTargetKey && sharedTarget.expired());
}

float Core::EaseAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return customEase ? customEase(t) : Evaluate(ease, t);
}

bool Core::Playing() const {
    if (dead || complete) return false;
    return parent ? parent->Playing() : playing;
}

bool Core::Fire(const Callback& callback) {
    unsigned gen = generation_;
    if (callback) {
        // The callback may drop the last other reference to this tween.
        auto keep = shared_from_this();
        Callback copy = callback;  // the callback may replace itself
        try {
            copy();
        } catch (const std::exception& e) {
            engine::Log::ErrorF("Tweens: exception in a tween callback: {}", e.what());
        } catch (...) {
            engine::Log::Error("Tweens: exception in a tween callback");
        }
    }
    return !Interrupted(gen);
}

void Core::Resolve() {
    if (!completion_ || completion_->isDone()) return;
    auto keep = shared_from_this();
    completion_->TrySetResult();
}

void Core::EnsureStarted() {
    if (started) return;
    // Set before Startup and onStart, so a callback that leads back here does not start the tween
    // twice.
    started = true;
    // A loop of no length cannot repeat forever.
    if (LoopDuration() <= 0 && loops < 0) loops = 1;
    Startup();
    Fire(onStart);
}

void Core::Update(float dt) {
    if (dead || parent) return;
    if (TargetGone()) return Kill();
    if (!playing || complete) return;
    double step = dt;
    if (delayElapsed < delay - kEpsilon) {
        delayElapsed += dt;
        if (delayElapsed < delay - kEpsilon) return;
        // Time beyond the delay goes into playing: with a delay of 0.5 and 0.45 elapsed, a 0.1
        // frame plays 0.05.
        step = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    unsigned gen = generation_;
    EnsureStarted();
    if (Interrupted(gen)) return;
    MoveForward(position + step);
}

void Core::MoveForward(double to) {
    unsigned gen = generation_;
    double d = LoopDuration();
    // One step may cross several loops. With 1-second loops, going from 0.9 to 1.2 renders loop 0
    // at its end, begins loop 1 and renders that at 0.2.
    while (true) {
        int loop = completedLoops;
        double loopStart = loop * d, loopEnd = (loop + 1) * d;
        if (to < loopEnd - kEpsilon) {
            position = std::max(to, loopStart);
            Render(loop, position - loopStart);
            if (Interrupted(gen)) return;
            Fire(onUpdate);
            return;
        }
        position = loopEnd;
        Render(loop, d);
        if (Interrupted(gen)) return;
        ++completedLoops;
        if (Loops() >= 0 && completedLoops >= Loops()) {
            complete = true;
            if (!Fire(onUpdate) || !Fire(onStepComplete)) return;
            // onComplete fires once per run; Rewind or a backward pass arms it again.
            if (!raisedComplete_) {
                raisedComplete_ = true;
                if (!Fire(onComplete)) return;
            }
            Resolve();
            if (Interrupted(gen)) return;
            if (autoKill && !parent) Kill();
            return;
        }
        if (!Fire(onStepComplete)) return;
        BeginLoop(completedLoops);
        if (Interrupted(gen)) return;
    }
}

void Core::MoveBackward(double to, bool backwardPass) {
    unsigned gen = generation_;
    double d = LoopDuration();
    int loop = 0;
    // The clamp keeps the very end in the last loop: with three 2-second loops, 5 gives loop 2 at
    // time 1, and 6 gives loop 2 at time 2.
    if (d > 0) loop = std::clamp(static_cast<int>(std::floor(to / d)), 0, std::max(Loops(), 1) - 1);
    complete = false;
    if (backwardPass) raisedComplete_ = false;
    completedLoops = loop;
    position = to;
    Render(loop, std::max(0.0, to - loop * d));
    if (Interrupted(gen)) return;
    Fire(onUpdate);
}

void Core::SeekNested(double to, bool backwardPass) {
    if (dead) return;
    if (TargetGone()) return Kill();
    unsigned gen = generation_;
    EnsureStarted();
    if (Interrupted(gen)) return;
    to = std::clamp(to, 0.0, TotalDuration());
    if (to >= position) {
        if (!complete) MoveForward(to);
    } else {
        MoveBackward(to, backwardPass);
    }
}

void Core::Complete() {
    if (dead || complete) return;
    if (TargetGone()) return Kill();
    // The bump makes a MoveForward that is already running, when a callback called this, stop
    // instead of playing on.
    unsigned gen = ++generation_;
    EnsureStarted();
    if (Interrupted(gen)) return;
    delayElapsed = delay;
    // Gives an endless tween a finite end, which TotalDuration below needs: with 2 loops done,
    // Loops() becomes 3.
    if (loops < 0) endAfterLoops_ = completedLoops + 1;
    MoveForward(TotalDuration());
}

void Core::Kill() {
    if (dead) return;
    auto keep = shared_from_this();
    // Set before the callbacks, so a Kill from inside onKill returns at once.
    dead = true;
    playing = false;
    ++generation_;
    KillChildren();
    Manager::Get().OnDied(*this);
    Fire(onKill);
    // Awaiters of a killed tween are released just as on completion, after onKill.
    Resolve();
}

void Core::Rewind() {
    if (TargetGone()) return Kill();
    ++generation_;
    if (started) RewindContent();
    position = 0;
    completedLoops = 0;
    complete = false;
    raisedComplete_ = false;
    endAfterLoops_ = 0;
    delayElapsed = 0;
    // A finished source is dropped so that the next run can be awaited anew; a pending one stays,
    // and its awaiters wait on through the rewind.
    if (completion_ && completion_->isDone()) completion_.reset();
}

void Core::Abandon() {
    dead = true;
    playing = false;
    ++generation_;
}

tasks::Task<> Core::AwaitCompletion() {
    if (dead || complete) return tasks::CompletedTask();
    if (!completion_) completion_ = std::make_unique<tasks::TaskCompletionSource<>>();
    return completion_->task();
}

}  // namespace tween::detail
