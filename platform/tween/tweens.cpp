/*
 * Applies library-wide queries and commands by walking the manager's top-level tweens and matching
 * on id or target. The list can hold dead cores, so the loops test for them before acting. The
 * Kill overloads share KillWhere and differ only in the match they pass; settings and capacity go
 * straight to the manager.
 */
#include "tween/tweens.h"

#include <functional>

#include "tween/core.h"
#include "tween/manager.h"

namespace tween {

namespace {

using detail::Core;
using detail::Manager;

// A tween matches when the object is either its id or its target, so one call reaches both uses.
bool HasObject(const Core& core, int instanceId) {
    return core.objectId == instanceId || core.targetId == instanceId;
}

// Compares addresses only; the key is never dereferenced.
bool HasShared(const Core& core, const void* key) {
    return core.sharedId == key || core.sharedTargetKey == key;
}

int KillWhere(const std::function<bool(const Core&)>& match, bool complete) {
    int count = 0;
    for (auto& core : Manager::Get().TopLevel()) {
        // Skipping dead cores keeps a tween killed earlier from being killed and counted again.
        // Completed tweens kept alive do match and are counted.
        if (core->dead || !match(*core)) continue;
        if (complete) core->Complete();
        core->Kill();
        ++count;
    }
    return count;
}

}  // namespace

void Tweens::Init() {
    Manager::Get().RestoreDefaults();
}

void Tweens::SetTweensCapacity(int tweens, int sequences) {
    Manager::Get().SetCapacity(tweens, sequences);
}

int Tweens::tweensCapacity() {
    return Manager::Get().tweenCapacity();
}
int Tweens::sequencesCapacity() {
    return Manager::Get().sequenceCapacity();
}

Ease Tweens::defaultEase() {
    return Manager::Get().defaultEase;
}
void Tweens::SetDefaultEase(Ease ease) {
    Manager::Get().defaultEase = ease;
}

int Tweens::Kill(int id, bool complete) {
    return KillWhere([id](const Core& c) { return c.id == id; }, complete);
}

int Tweens::Kill(const engine::Object& targetOrId, bool complete) {
    int instanceId = targetOrId.GetInstanceID();
    return KillWhere([instanceId](const Core& c) { return HasObject(c, instanceId); }, complete);
}

int Tweens::Kill(const engine::Material& targetOrId, bool complete) {
    const void* key = &targetOrId;
    return KillWhere([key](const Core& c) { return HasShared(c, key); }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Core&) { return true; }, complete);
}

// Tweens that have already completed are passed over, so they neither complete twice nor add to
// the count.
int Tweens::Complete(int id) {
    int count = 0;
    for (auto& core : Manager::Get().TopLevel()) {
        if (core->dead || core->complete || core->id != id) continue;
        core->Complete();
        ++count;
    }
    return count;
}

// With three live tweens of the same name, one paused, one complete and one playing, the first
// goes on, the second starts again, the third is left alone, and the result is 2.
int Tweens::Play(const std::string& id) {
    int count = 0;
    for (auto& core : Manager::Get().TopLevel()) {
        if (core->dead || core->stringId != id) continue;
        // Comes before the rewind, which could otherwise write to a target that no longer exists.
        // Such a tween is killed and not counted.
        if (core->TargetGone()) {
            core->Kill();
            continue;
        }
        if (core->complete)
            core->Rewind();
        else if (core->playing)
            continue;
        core->playing = true;
        ++count;
    }
    return count;
}

// A paused tween counts too, as the test is for not being complete rather than for playing.
bool Tweens::IsTweening(int id) {
    for (auto& core : Manager::Get().TopLevel())
        if (!core->dead && !core->complete && core->id == id) return true;
    return false;
}

bool Tweens::IsTweening(const engine::Object& targetOrId) {
    int instanceId = targetOrId.GetInstanceID();
    for (auto& core : Manager::Get().TopLevel())
        if (!core->dead && !core->complete && HasObject(*core, instanceId)) return true;
    return false;
}

bool Tweens::IsTweening(const engine::Material& targetOrId) {
    const void* key = &targetOrId;
    for (auto& core : Manager::Get().TopLevel())
        if (!core->dead && !core->complete && HasShared(*core, key)) return true;
    return false;
}

int Tweens::TotalTweens() {
    return static_cast<int>(Manager::Get().TopLevel().size());
}

int Tweens::TotalPlayingTweens() {
    int count = 0;
    for (auto& core : Manager::Get().TopLevel())
        if (core->Playing()) ++count;
    return count;
}

}  // namespace tween
