#pragma once
// A record that grows with play (pages opened, patterns played): it keeps the latest entries
// and counts all of them.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentRecord {
  public:
    static constexpr size_t kKept = 64;

    void Add(T entry) {
        if (recent_.size() == kKept) recent_.erase(recent_.begin());
        recent_.push_back(std::move(entry));
        ++total_;
    }
    void Clear() {
        recent_.clear();
        total_ = 0;
    }
    // The latest entries, oldest first (at most kKept).
    const std::vector<T>& recent() const { return recent_; }
    std::vector<T>& recent() { return recent_; }
    // Every entry since the record was last cleared.
    size_t total() const { return total_; }

  private:
    std::vector<T> recent_;
    size_t total_ = 0;
};

}  // namespace engine
