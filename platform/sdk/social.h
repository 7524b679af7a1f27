#pragma once
// The social SDK: initialisation, app activation and app events.
//
// Script section "social":
//   "initDelay"  (seconds, 0.2)  unscaled time until the init callback, on the main thread
//   "initFails"  (bool, false)   the init callback comes but the SDK stays uninitialised
// Record "social": "Init", "InitComplete" {initialized}, "ActivateApp", "LogAppEvent" {name,
// valueToSum (when given), parameters}; a call made while uninitialised is recorded with
// "dropped": true and has no effect.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sdk {

class Social {
  public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete runs on the main thread when the initialisation ends, whether it worked or
    // not (read IsInitialized); onHideGame asks the game to hide (true) or show itself again.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool)> onHideGame) = 0;
    // Reports that the app came to the foreground.
    virtual void ActivateApp() = 0;
    // parameters: a JSON object.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const nlohmann::json& parameters) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static Social& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(Social* sdk);
};

}  // namespace sdk
