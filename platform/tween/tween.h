#pragma once
// Tween handles. A handle names a tween owned by the library: the tween plays by itself from
// the next tween update and, unless auto-kill is off, ends when it completes. A handle kept after
// its tween ended reads as inactive and its calls do nothing. A tween nested in a sequence is
// driven by the sequence: its control calls are refused.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "tasks/task.h"
#include "tween/core.h"
#include "tween/ease.h"

namespace engine {
class Material;
}

namespace tween {

class Tween;
class Sequence;

namespace detail {
struct HandleAccess;
}

// Settings and control shared by tweens and sequences; the settings chain.
template <class Self>
class TweenControl {
  public:
    // The curve of each loop (the library's default ease unless set; sequences: linear).
    Self SetEase(Ease ease) const;
    Self SetEase(EaseFunction curve) const;
    // Seconds before the first loop (inside a sequence: time before it in the sequence).
    Self SetDelay(float seconds) const;
    // Number of loops, -1 for infinite (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetId(int id) const;
    // A name as id, for tweens authored paused and played later (Tweens::Play).
    Self SetId(const std::string& id) const;
    Self SetId(const engine::Object& id) const;
    Self SetId(const engine::Material& id) const;
    // The tween dies, without completing, once the target is destroyed.
    Self SetTarget(const engine::Object& target) const;
    // Unscaled time runs on at time scale 0.
    Self SetUpdate(bool unscaled) const;
    // The end value is added to the start value.
    Self SetRelative(bool relative = true) const;
    // When off, a completed tween stays alive (for Restart) until killed.
    Self SetAutoKill(bool autoKill) const;

    // Raised when the tween first plays (after its delay).
    Self OnStart(Callback callback) const;
    // Raised every update while playing.
    Self OnUpdate(Callback callback) const;
    // Raised at the end of every loop.
    Self OnStepComplete(Callback callback) const;
    // Raised once, when the last loop ends (or Complete jumps there).
    Self OnComplete(Callback callback) const;
    // Raised when the tween dies, completed or not.
    Self OnKill(Callback callback) const;

    void Play() const;
    void Pause() const;
    // From the start again (delay included).
    void Restart() const;
    // Back to the start, paused.
    void Rewind() const;
    // Jumps to the end (the end of the current loop when loops are infinite) and completes.
    void Complete() const;
    // Ends the tween; with complete, it first jumps to the end. Values stay as they are.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    // Time played since the delay ended, all loops counted.
    float Elapsed() const;
    // The length of one loop, delay excluded.
    float Duration() const;
    // Ends when the tween completes or dies; at once when it is already gone.
    tasks::Task<> AwaitCompletion() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const TweenControl& a, const TweenControl& b) {
        return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
    }

  protected:
    friend struct detail::HandleAccess;
    std::weak_ptr<detail::Core> core_;
};

class Tween : public TweenControl<Tween> {
  public:
    // The tween runs from its end value to the current value, and shows its end value at once
    // (the end value is added to the current one when relative). Only before it plays.
    Tween From() const;
};

namespace detail {

struct HandleAccess {
    template <class Self>
    static Self Make(const std::shared_ptr<Core>& core) {
        Self handle;
        static_cast<TweenControl<Self>&>(handle).core_ = core;
        return handle;
    }
    template <class Self>
    static std::shared_ptr<Core> Lock(const TweenControl<Self>& handle) {
        auto core = handle.core_.lock();
        return core && !core->dead ? core : nullptr;
    }
};

}  // namespace detail

extern template class TweenControl<Tween>;

}  // namespace tween
