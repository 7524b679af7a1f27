#pragma once
// Retries of failed ad loads. An ExpBackoff waits 0, 1, 2, 4, 8 and 16 s of game time, then 16 s
// each time, before calling back; Reset starts the sequence again. The waits run as routines of
// the one ExponentialBackoff component, created on a persistent object when a wait first needs
// it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world_value.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework::Ads {

class ExpBackoff {
  public:
    static constexpr const char* TAG = "ExponentialBackoff";

    ExpBackoff(std::function<void()> callback, std::string name);
    ~ExpBackoff();
    ExpBackoff(const ExpBackoff&) = delete;
    ExpBackoff& operator=(const ExpBackoff&) = delete;

    // Waits the next delay, then calls back; nothing while a wait is pending.
    void Start();
    // Back to the first delay; a pending wait is cancelled.
    void Reset();
    // Cancels a pending wait; the next Start goes on with the next delay.
    void Stop();

    bool isWaiting() const { return _pending.IsRunning(); }
    int currentDelayIndex() const { return _currentDelayIndex; }

    std::vector<float> Delays;
    std::function<void()> Callback;
    std::string Name;

  private:
    tasks::Task<> Wait(float delay);

    tasks::Routine _pending;
    int _currentDelayIndex = 0;
};

class ExponentialBackoff : public engine::Component {
  public:
    static std::unique_ptr<ExpBackoff> CreateExpBackoff(std::function<void()> callback,
                                                        std::string name);
    // The live instance; one is created (kept across scene loads) when there is none.
    static ExponentialBackoff& Instance();

    void Awake() override;
    void OnDestroy() override;

  private:
    // The world's instance.
    struct Statics {
        ExponentialBackoff* _instance = nullptr;
    };
    static inline engine::WorldValue<&Statics::_instance> _instance;
};

}  // namespace Lumoworks::Framework::Ads
