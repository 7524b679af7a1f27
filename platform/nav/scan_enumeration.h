#pragma once
// The asynchronous scan of the path-finding system as an enumeration of progress steps: each
// step of the iteration does a part of the scan, so a caller can wait a frame after each one:
//
//     for (nav::Progress p : AstarPath::active()->ScanAsync()) co_await tasks::NextFrame();
//
// The last step (progress 1) puts the new graph in place and applies the tag regions. The
// enumeration ends early, leaving the graph as it was, when the component is destroyed.

#include <iterator>
#include <optional>

#include "engine/core/object.h"
#include "nav/grid_scan.h"

namespace nav {

class AstarPath;

class ScanEnumeration {
  public:
    explicit ScanEnumeration(AstarPath* astar);
    ScanEnumeration(const ScanEnumeration&) = delete;
    ScanEnumeration& operator=(const ScanEnumeration&) = delete;

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Progress;
        using difference_type = std::ptrdiff_t;
        using pointer = const Progress*;
        using reference = const Progress&;

        explicit iterator(ScanEnumeration* owner) : owner_(owner) {}
        const Progress& operator*() const { return owner_->current_; }
        const Progress* operator->() const { return &owner_->current_; }
        iterator& operator++() {
            owner_->Advance();
            return *this;
        }
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            return !it.owner_ || it.owner_->finished_;
        }

      private:
        ScanEnumeration* owner_;
    };

    // Does the first step.
    iterator begin();
    std::default_sentinel_t end() const { return {}; }

  private:
    void Advance();

    engine::Ref<AstarPath> astar_;
    std::optional<GridScan> scan_;
    Progress current_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace nav
