#pragma once
// The timing core shared by tweens and sequences: delay, loops, easing, callbacks and life.
// Internal to the library; the handles in tween.h and sequence.h are the public face.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "tasks/completion_source.h"
#include "tasks/task.h"
#include "tween/ease.h"

namespace tween {

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop goes on from where the last one ended (sequences restart)
};

using Callback = std::function<void()>;

}  // namespace tween

namespace tween::detail {

class Core : public std::enable_shared_from_this<Core> {
  public:
    explicit Core(bool sequence);
    virtual ~Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    const bool isSequence;

    // Settings.
    Ease ease;
    EaseFunction customEase;
    float delay = 0;
    int loops = 1;  // -1: infinite
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::optional<int> id;
    std::optional<std::string> stringId;
    std::optional<int> objectId;     // an engine object as id: its instance id
    const void* sharedId = nullptr;  // a shared value (a material) as id: its address
    std::optional<int> targetId;
    engine::LifeToken targetLife;
    // A target shared by pointer (a material): the tween dies once it is freed.
    const void* sharedTargetKey = nullptr;
    std::weak_ptr<const void> sharedTarget;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    Core* parent = nullptr;  // the owning sequence, when nested
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool dead = false;
    double delayElapsed = 0;
    double position = 0;  // time played, loops included, delay excluded
    int completedLoops = 0;

    // Length of one loop, delay excluded.
    virtual double LoopDuration() const = 0;
    // The loops this run plays (an endless one being completed ends with its current loop).
    int Loops() const;
    // All loops; infinity for infinite loops.
    double TotalDuration() const;
    bool TargetGone() const;
    float EaseAt(float t) const;
    bool Playing() const;

    // One frame of a tween at the top level.
    void Update(float dt);
    // Moves to a position of its own timeline set by the owning sequence; in a backward pass
    // the tween may complete again later.
    void SeekNested(double to, bool backwardPass);
    // Jumps to the end (the end of the current loop when loops are infinite).
    void Complete();
    void Kill();
    // Back to the start, values included; the play state is kept.
    void Rewind();
    // Drops the tween without callbacks (the world is being reset).
    virtual void Abandon();

    tasks::Task<> AwaitCompletion();

  protected:
    // Called once, when the tween first plays: reads start values.
    virtual void Startup() = 0;
    // Shows loop `loop` at `time` in [0, LoopDuration()].
    virtual void Render(int loop, double time) = 0;
    // A new loop begins (after the previous one ended).
    virtual void BeginLoop(int /*loop*/) {}
    virtual void RewindContent() = 0;
    virtual void KillChildren() {}

    // Runs a callback; false when the tween was killed or jumped meanwhile.
    bool Fire(const Callback& callback);
    bool Interrupted(unsigned generation) const { return dead || generation != generation_; }
    unsigned generation() const { return generation_; }

  private:
    void EnsureStarted();
    void MoveForward(double to);
    void MoveBackward(double to, bool backwardPass);
    void Resolve();

    unsigned generation_ = 0;  // bumped by every jump: complete, rewind, kill
    bool raisedComplete_ = false;
    int endAfterLoops_ = 0;  // set by Complete on endless loops
    std::unique_ptr<tasks::TaskCompletionSource<>> completion_;
};

}  // namespace tween::detail
