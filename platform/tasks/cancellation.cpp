/*
 * Runs registered callbacks when a source cancels, or immediately if it already has.
 */
#include "tasks/cancellation.h"

namespace tasks {

void CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return;
    if (state_->cancelled)
        callback();
    else
        state_->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled) return;
    state_->cancelled = true;
    // Moved out first, so a callback that calls Cancel or Register cannot alter the list being
    // walked.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& cb : callbacks)
        cb();
}

}  // namespace tasks
