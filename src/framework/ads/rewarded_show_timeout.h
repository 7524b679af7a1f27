#pragma once
// The time-out of one rewarded-video show: 60 s of unscaled time after the show (long enough for
// any video, and running while the game is paused behind it), a show that the SDK has not
// answered (reward, close or failure to play) is timed out. An answer after that is late.

#include <functional>
#include <optional>

#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace Lumoworks::Framework::Ads {

class RewardedShowTimeout {
  public:
    static constexpr float kSeconds = 60;

    RewardedShowTimeout() = default;
    ~RewardedShowTimeout() { Cancel(); }
    RewardedShowTimeout(const RewardedShowTimeout&) = delete;
    RewardedShowTimeout& operator=(const RewardedShowTimeout&) = delete;

    // A new show (a previous show's time-out is cancelled); onTimeout runs once at its time-out.
    void Start(std::function<void()> onTimeout);
    // The SDK answered the show: its time-out stops. False for a show that has timed out, whose
    // answer the caller ignores.
    bool Answer();
    // Cancels without ending anything (the unit is going away).
    void Cancel();

  private:
    static tasks::Task<> Wait(tasks::CancellationToken token, std::function<void()> onTimeout);

    std::optional<tasks::CancellationTokenSource> _source;
    bool _timedOut = false;
};

}  // namespace Lumoworks::Framework::Ads
