#pragma once
// Asks the path-finding system for paths on behalf of its object, with the object's tag mask.
// One request at a time: a new one replaces the one still waiting, whose callback then never
// runs.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "nav/nn_constraint.h"
#include "nav/path.h"

namespace nav {

class Seeker : public engine::Component {
  public:
    // Paths enter only nodes whose tag bit is set (bit n for tag n).
    uint32_t traversableTags = kAllTags;

    // A new request from start to end. Without an enabled path-finding system the path fails
    // at once (logged) and the callback runs at once.
    std::shared_ptr<Path> StartPath(engine::Vector3 start, engine::Vector3 end,
                                    OnPathDelegate callback = {});
    // Sends a prepared request (see Path::Construct) with this seeker's tag mask; its own
    // callback runs first, then this one.
    std::shared_ptr<Path> StartPath(const std::shared_ptr<Path>& path,
                                    OnPathDelegate callback = {});
    // The last request's result arrived (or there was none).
    bool IsDone() const;
    // The last request, done or not; null before the first.
    const std::shared_ptr<Path>& GetCurrentPath() const { return current_; }
    // Drops the waiting request: it fails and its callbacks never run.
    void CancelCurrentPathRequest();

    void OnDestroy() override { CancelCurrentPathRequest(); }

  private:
    std::shared_ptr<Path> current_;
};

}  // namespace nav
