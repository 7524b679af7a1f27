#pragma once
// A sequence: a timeline of nested tweens and callbacks, itself played like a tween (delay,
// loops, ease over the whole timeline). Internal to the library.

#include <memory>
#include <vector>

#include "tween/core.h"

namespace tween::detail {

class SequenceCore final : public Core {
  public:
    SequenceCore() : Core(true) {}

    double LoopDuration() const override { return duration_; }

    // Building; refused (with a warning) once the sequence plays or is nested.
    void Append(const std::shared_ptr<Core>& child);
    void Join(const std::shared_ptr<Core>& child);
    void Insert(double at, const std::shared_ptr<Core>& child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double at, Callback callback);

    void Abandon() override;

  protected:
    void Startup() override;
    void Render(int loop, double time) override;
    void BeginLoop(int loop) override;
    void RewindContent() override;
    void KillChildren() override;

  private:
    struct Item {
        double start = 0;  // the child's delay included
        double end = 0;
        std::shared_ptr<Core> child;  // or else a callback
        Callback callback;
    };

    bool Editable(const char* what) const;
    bool Nestable(const std::shared_ptr<Core>& child) const;
    void Place(double at, const std::shared_ptr<Core>& child);
    void RewindChildren();
    // Shows the timeline at `at` (eased time); false when interrupted.
    bool RenderTimeline(double at, bool backwardPass, bool quiet);

    std::vector<Item> items_;  // sorted by start once playing
    double duration_ = 0;
    double lastPlaced_ = 0;  // where the last tween went in; Join goes there too
    double shownAt_ = -1;    // eased time last shown; -1 before the first show of a pass
    double passReach_ = -1;  // furthest time this pass reached: callbacks up to it have run
    int shownLoop_ = 0;
};

}  // namespace tween::detail
