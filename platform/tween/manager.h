#pragma once
// The tweens alive: their frame update (in the frame loop's tween phase), counts, capacity,
// the library's settings and the shake generator. Internal to the library.

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world_context.h"
#include "tween/ease.h"

namespace tween::detail {

class Core;

class Manager {
  public:
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    // Goes before the world's other state, which the tweens' callbacks may use.
    static constexpr bool kHoldsCode = true;

    // The world's manager; it runs the frame update while it lives.
    static Manager& Get();

    // A new tween or sequence; one created during the update plays from the next update.
    void Add(const std::shared_ptr<Core>& core);
    void OnDied(const Core& core);
    // The live tweens at the top level (not nested), in creation order.
    std::vector<std::shared_ptr<Core>> TopLevel() const;

    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }

    Ease defaultEase = kDefaultEase;
    // Drives shakes; seeded afresh with the world, so every run shakes alike.
    engine::Random::Generator& shakeRandom() { return shakeRandom_; }

    // Default ease and capacity.
    void RestoreDefaults();

    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

  private:
    friend class engine::WorldContext;
    Manager();
    // The tweens still alive die without their callbacks.
    ~Manager();
    void Update();
    void Reserve();

    std::vector<std::shared_ptr<Core>> tweens_;
    std::vector<std::shared_ptr<Core>> pending_;
    bool updating_ = false;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    engine::Random::Generator shakeRandom_;
    int updateHandler_ = 0;
};

}  // namespace tween::detail
