/*
 * Times one show with a cancellable wait: _source exists while the wait runs, and _timedOut
 * records that it ran out.
 */
#include "framework/ads/rewarded_show_timeout.h"

#include <utility>

#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Ads {

void RewardedShowTimeout::Start(std::function<void()> onTimeout) {
    Cancel();
    _timedOut = false;
    _source.emplace();
    Wait(_source->Token(), [this, onTimeout = std::move(onTimeout)] {
        // The state is settled before the callback, which may lead to Start for a new show; set
        // afterwards, it would mark that show as timed out.
        _source.reset();
        _timedOut = true;
        onTimeout();
    }).Forget();
}

bool RewardedShowTimeout::Answer() {
    if (_timedOut) return false;
    Cancel();
    return true;
}

void RewardedShowTimeout::Cancel() {
    if (!_source) return;
    _source->Cancel();
    _source.reset();
}

tasks::Task<> RewardedShowTimeout::Wait(tasks::CancellationToken token,
                                        std::function<void()> onTimeout) {
    co_await tasks::SecondsUnscaled(kSeconds, token);
    onTimeout();
}

}  // namespace Lumoworks::Framework::Ads
