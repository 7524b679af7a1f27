/*
 * Turns calls on a tween handle into changes on the shared core behind it. A call first locks the
 * handle's weak pointer through HandleAccess, which gives null for an expired or dead core, and
 * then sets a field on the core or calls one of its methods. Setters return a copy of the handle,
 * so a chain goes on harmlessly after the tween has ended. A core with a parent refuses control
 * calls and changes to its delay and loops, while its other settings stay open.
 */
#include "tween/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tween/sequence.h"
#include "tween/tweener_core.h"

namespace tween {

namespace {

using detail::HandleAccess;

// Control calls on a nested tween are refused: its sequence drives it.
bool Controllable(const detail::Core& core) {
    // Callers lock the handle before asking, so a dead handle is dropped silently and only a live
    // nested tween logs the warning.
    if (!core.parent) return true;
    engine::Log::Warning("Tweens: a tween inside a sequence is controlled by its sequence");
    return false;
}

// Delay and loops shape the sequence a tween sits in, so they are fixed once it is nested.
bool TimingEditable(const detail::Core& core) {
    if (!core.parent) return true;
    engine::Log::Warning("Tweens: the delay and loops of a tween inside a sequence are fixed");
    return false;
}

}  // namespace

// The cast to Self returns the concrete handle type, so a chain begun on a Tween stays a Tween.
// The copy holds a weak pointer to the same core, so it controls the same tween and does not keep
// it alive.
template <class Self>
Self TweenControl<Self>::SetEase(Ease ease) const {
    if (auto core = HandleAccess::Lock(*this)) {
        core->ease = ease;
        // Drops a curve set by the other overload, so that none is left beside the newly chosen
        // ease.
        core->customEase = nullptr;
    }
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetEase(EaseFunction curve) const {
    if (auto core = HandleAccess::Lock(*this)) core->customEase = std::move(curve);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetDelay(float seconds) const {
    if (auto core = HandleAccess::Lock(*this); core && TimingEditable(*core)) {
        // Written as a negated test so that NaN, which fails every comparison, is caught along
        // with negative values: -2 and NaN both become 0.
        if (!(seconds >= 0)) {
            engine::Log::WarningF("Tweens: a delay of {} s is taken as 0", seconds);
            seconds = 0;
        }
        core->delay = seconds;
    }
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetLoops(int loops, LoopType type) const {
    if (auto core = HandleAccess::Lock(*this); core && TimingEditable(*core)) {
        // Any negative count is stored as -1, and 0 is raised to 1: -5 gives -1, 0 gives 1, 3
        // stays 3.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return static_cast<const Self&>(*this);
}

// The int, string, object and material ids go to separate fields, so setting one kind leaves the
// others in place and a tween can be found by several of them.
template <class Self>
Self TweenControl<Self>::SetId(int id) const {
    if (auto core = HandleAccess::Lock(*this)) core->id = id;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetId(const std::string& id) const {
    if (auto core = HandleAccess::Lock(*this)) core->stringId = id;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetId(const engine::Object& id) const {
    if (auto core = HandleAccess::Lock(*this)) core->objectId = id.GetInstanceID();
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetId(const engine::Material& id) const {
    // Stored as an address and matched by address in Tweens, so a copy of the material does not
    // find the tween.
    if (auto core = HandleAccess::Lock(*this)) core->sharedId = &id;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetTarget(const engine::Object& target) const {
    if (auto core = HandleAccess::Lock(*this)) {
        // The instance id serves lookups by target in Tweens; the lifetime is kept beside it
        // because an id alone does not tell whether the object still exists.
        core->targetId = target.GetInstanceID();
        core->targetLife = target.lifetime();
    }
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetUpdate(bool unscaled) const {
    if (auto core = HandleAccess::Lock(*this)) core->unscaled = unscaled;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetRelative(bool relative) const {
    if (auto core = HandleAccess::Lock(*this)) core->relative = relative;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::SetAutoKill(bool autoKill) const {
    if (auto core = HandleAccess::Lock(*this)) core->autoKill = autoKill;
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::OnStart(Callback callback) const {
    if (auto core = HandleAccess::Lock(*this)) core->onStart = std::move(callback);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::OnUpdate(Callback callback) const {
    if (auto core = HandleAccess::Lock(*this)) core->onUpdate = std::move(callback);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::OnStepComplete(Callback callback) const {
    if (auto core = HandleAccess::Lock(*this)) core->onStepComplete = std::move(callback);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::OnComplete(Callback callback) const {
    if (auto core = HandleAccess::Lock(*this)) core->onComplete = std::move(callback);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControl<Self>::OnKill(Callback callback) const {
    if (auto core = HandleAccess::Lock(*this)) core->onKill = std::move(callback);
    return static_cast<const Self&>(*this);
}

// Sets just the flag and leaves the position alone. A completed tween is not rewound here, unlike
// in Tweens::Play; use Restart for that.
template <class Self>
void TweenControl<Self>::Play() const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) core->playing = true;
}

template <class Self>
void TweenControl<Self>::Pause() const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) core->playing = false;
}

template <class Self>
void TweenControl<Self>::Restart() const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) {
        core->Rewind();
        // Set after the rewind, so the tween ends up playing whether it was paused, running or
        // complete before.
        core->playing = true;
    }
}

template <class Self>
void TweenControl<Self>::Rewind() const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) {
        core->Rewind();
        core->playing = false;
    }
}

template <class Self>
void TweenControl<Self>::Complete() const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) core->Complete();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) const {
    if (auto core = HandleAccess::Lock(*this); core && Controllable(*core)) {
        // Complete has to come first, while the core is still alive. Kill follows in either case,
        // because a tween with auto-kill off would outlive its completion. The locked pointer
        // keeps the core in memory through both calls, even if the library lets go of it
        // meanwhile.
        if (complete) core->Complete();
        core->Kill();
    }
}

// A paused tween, or a completed one with auto-kill off, still counts as active; what matters is
// that its core exists and is not dead.
template <class Self>
bool TweenControl<Self>::IsActive() const {
    return HandleAccess::Lock(*this) != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    auto core = HandleAccess::Lock(*this);
    return core && core->Playing();
}

// Returns 0 for a dead handle as well as for a tween that has not advanced, so ask IsActive to
// tell them apart.
template <class Self>
float TweenControl<Self>::Elapsed() const {
    auto core = HandleAccess::Lock(*this);
    return core ? static_cast<float>(core->position) : 0.0f;
}

template <class Self>
float TweenControl<Self>::Duration() const {
    auto core = HandleAccess::Lock(*this);
    return core ? static_cast<float>(core->LoopDuration()) : 0.0f;
}

template <class Self>
tasks::Task<> TweenControl<Self>::AwaitCompletion() const {
    auto core = HandleAccess::Lock(*this);
    // A finished task stands in for a dead handle, so awaiting it goes on at once instead of
    // waiting for a completion that can no longer come.
    return core ? core->AwaitCompletion() : tasks::CompletedTask();
}

// The member definitions live in this source file, so the templates are instantiated here for
// other files to link against. A new handle type needs its own line.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// Settings that shape the end value, SetRelative above all, must be made before this call, because
// ApplyFrom computes and shows the values at once.
Tween Tween::From() const {
    auto locked = HandleAccess::Lock(*this);
    if (!locked) return *this;
    // This test must precede the cast below, which is unchecked: a sequence core is not a
    // TweenerCore.
    if (locked->isSequence) {
        engine::Log::Warning("Tweens: a sequence has no end value to start from");
        return *this;
    }
    auto core = std::static_pointer_cast<detail::TweenerCore>(locked);
    // Checked before anything else because ApplyFrom reads and writes the target, which must still
    // exist.
    if (core->TargetGone())
        core->Kill();
    else if (core->started)
        engine::Log::Warning("Tweens: From() must come before the tween plays");
    else if (!core->ApplyFrom())
        engine::Log::Warning("Tweens: this kind of tween has no end value to start from");
    return *this;
}

}  // namespace tween
