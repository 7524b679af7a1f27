/*
 * Holds the live tweens and sequences in one list and plays the top-level ones once per tween
 * phase. Add puts a new core in tweens_, or in pending_ while an update is walking tweens_, and
 * Update merges the two afterwards. Nested cores are skipped and dropped from the list, because
 * their sequence holds and drives them. The live counts only steer how much room is reserved; they
 * do not limit how many tweens may exist.
 */
#include "tween/manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tween/core.h"

namespace tween::detail {

namespace {
constexpr int kShakeSeed = 0x7A3E11;
}

Manager::Manager() : shakeRandom_(kShakeSeed) {
    Reserve();
    // The handler captures this, so the destructor has to remove it before the members go.
    updateHandler_ = engine::World::AddPhaseHandler(engine::Phase::Tweens, [this] { Update(); });
}

Manager::~Manager() {
    engine::World::RemovePhaseHandler(updateHandler_);
    // The list is moved out before the walk, so code reached from Abandon finds an empty member
    // list and not the one being iterated.
    for (auto& core : std::exchange(tweens_, {}))
        core->Abandon();
    for (auto& core : std::exchange(pending_, {}))
        core->Abandon();
}

Manager& Manager::Get() {
    return engine::WorldContext::Get<Manager>();
}

void Manager::Reserve() {
    // Tweens and sequences share tweens_, hence the sum. A vector's reserve never shrinks, so
    // lowering the capacity frees nothing.
    tweens_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

void Manager::Add(const std::shared_ptr<Core>& core) {
    (updating_ ? pending_ : tweens_).push_back(core);
    if (core->isSequence) {
        if (++liveSequences_ > sequenceCapacity_) {
            int grown = std::max(sequenceCapacity_ * 2, liveSequences_);
            engine::Log::WarningF("Tweens: more than {} sequences alive; capacity raised to {}",
                                  sequenceCapacity_, grown);
            sequenceCapacity_ = grown;
            Reserve();
        }
    } else if (++liveTweens_ > tweenCapacity_) {
        // Doubling keeps the warning rare, and the live count covers a capacity of 0 or one set
        // below what is alive. At 200, the 201st tween gives max(400, 201) = 400; at 0, the first
        // gives max(0, 1) = 1.
        int grown = std::max(tweenCapacity_ * 2, liveTweens_);
        engine::Log::WarningF("Tweens: more than {} tweens alive; capacity raised to {}",
                              tweenCapacity_, grown);
        tweenCapacity_ = grown;
        Reserve();
    }
}

void Manager::OnDied(const Core& core) {
    if (core.isSequence)
        liveSequences_ = std::max(0, liveSequences_ - 1);
    else
        liveTweens_ = std::max(0, liveTweens_ - 1);
}

std::vector<std::shared_ptr<Core>> Manager::TopLevel() const {
    std::vector<std::shared_ptr<Core>> out;
    // tweens_ comes first because pending_ holds only cores added later, which keeps creation
    // order. The result shares ownership, so a caller can kill tweens while walking it.
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& core : *list)
            if (!core->dead && !core->parent) out.push_back(core);
    return out;
}

void Manager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(0, tweens);
    sequenceCapacity_ = std::max(0, sequences);
    Reserve();
}

void Manager::RestoreDefaults() {
    defaultEase = kDefaultEase;
    SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
}

void Manager::Update() {
    float scaled = engine::Time::deltaTime();
    float unscaled = engine::Time::unscaledDeltaTime();
    updating_ = true;
    // New tweens wait in pending_, so the list does not grow while it is walked.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A callback can add tweens and so make Reserve reallocate tweens_. The index and this
        // owning copy stay valid through that; an iterator or a reference would not.
        std::shared_ptr<Core> core = tweens_[i];
        if (core->dead || core->parent) continue;
        // Caught per tween, so one that throws is killed while the rest still play and updating_
        // is reset below.
        try {
            core->Update(core->unscaled ? unscaled : scaled);
        } catch (const std::exception& e) {
            engine::Log::ErrorF("Tweens: a tween failed and was killed: {}", e.what());
            core->Kill();
        } catch (...) {
            engine::Log::Error("Tweens: a tween failed and was killed");
            core->Kill();
        }
    }
    updating_ = false;
    // Erasing waits until the walk is over, since it shifts the entries that the index counts on.
    std::erase_if(tweens_, [](const std::shared_ptr<Core>& c) { return c->dead || c->parent; });
    tweens_.insert(tweens_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace tween::detail
