#pragma once
// The time-out of one interstitial show: 5 s of game time after the show, an ad that the SDK has
// not reported as shown is forced to complete. Each show has its own time-out; the show's end
// cancels it, and a close reported after a forced completion is recognised as late.

#include <functional>
#include <optional>
#include <string>

#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace Lumoworks::Framework::Ads {

class InterstitialShowTimeout {
  public:
    static constexpr float kSeconds = 5;

    InterstitialShowTimeout() = default;
    ~InterstitialShowTimeout() { Cancel(); }
    InterstitialShowTimeout(const InterstitialShowTimeout&) = delete;
    InterstitialShowTimeout& operator=(const InterstitialShowTimeout&) = delete;

    // A new show (a previous show's time-out is cancelled). At the time-out: logs whether the ad
    // was not reported shown and, if it was not, ends the show and calls forceComplete.
    void Start(std::function<bool()> wasShown, std::function<void(const std::string&)> log,
               std::function<void()> forceComplete);
    // The ad was closed: ends the show and cancels its time-out. False when no show was in
    // progress (a late close), which the caller ignores.
    bool End();
    // Cancels without ending anything (the unit is going away).
    void Cancel();

  private:
    static tasks::Task<> Wait(tasks::CancellationToken token, std::function<void()> onTimeout);
    void OnTimeout(const std::function<bool()>& wasShown,
                   const std::function<void(const std::string&)>& log,
                   const std::function<void()>& forceComplete);

    std::optional<tasks::CancellationTokenSource> _source;
};

}  // namespace Lumoworks::Framework::Ads
