/*
 * Watches over one show at a time and forces its completion if the ad is not reported as shown.
 * _source doubles as the show-in-progress mark: Start fills it, and End, Cancel or a forced
 * completion empties it, which is how End tells a real close from a late one.
 */
#include "framework/ads/interstitial_show_timeout.h"

#include <utility>

#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Ads {

void InterstitialShowTimeout::Start(std::function<bool()> wasShown,
                                    std::function<void(const std::string&)> log,
                                    std::function<void()> forceComplete) {
    Cancel();
    _source.emplace();
    // The lambda captures this, so the wait must not outlive the object; the destructor's Cancel
    // is there for that. All three functions must be set, as they are called without a test.
    Wait(_source->Token(), [this, wasShown = std::move(wasShown), log = std::move(log),
                            forceComplete = std::move(forceComplete)] {
        OnTimeout(wasShown, log, forceComplete);
    }).Forget();
}

bool InterstitialShowTimeout::End() {
    if (!_source) return false;
    Cancel();
    return true;
}

void InterstitialShowTimeout::Cancel() {
    if (!_source) return;
    _source->Cancel();
    _source.reset();
}

tasks::Task<> InterstitialShowTimeout::Wait(tasks::CancellationToken token,
                                            std::function<void()> onTimeout) {
    co_await tasks::Seconds(kSeconds, token);
    onTimeout();
}

void InterstitialShowTimeout::OnTimeout(const std::function<bool()>& wasShown,
                                        const std::function<void(const std::string&)>& log,
                                        const std::function<void()>& forceComplete) {
    const bool notShown = !wasShown();
    log(std::string("Interstitial show timeout: ") + (notShown ? "True" : "False"));
    // An ad that was shown keeps _source, so its later close still makes End return true.
    if (!notShown) return;
    // The show ends here; the completion may start the next one.
    _source.reset();
    log("Interstitial forced to complete after timeout");
    forceComplete();
}

}  // namespace Lumoworks::Framework::Ads
