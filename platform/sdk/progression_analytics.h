#pragma once
// The progression-analytics SDK: platform keys in its settings, initialisation, progression
// events with a status and up to three progression levels, and the event submission switch.
//
// Script section "progressionAnalytics":
//   "initFails"  (bool, false)  Initialize leaves the SDK uninitialised
// Record "progressionAnalytics": "Initialize" {platform, gameKey, secretKey, initialized} (the
// keys only as "<set>" or "<missing>"), "SendProgressionEvent" {status, progression01,
// progression02, progression03}, "SetEventSubmission" {enabled}. An event made before
// the initialisation or while submission is off is recorded with "dropped" and the reason.

#include <string>
#include <vector>

#include "engine/core/application.h"

namespace sdk {

enum class ProgressionEventStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

const char* ToString(ProgressionEventStatus status);

struct ProgressionAnalyticsPlatform {
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::string gameKey;
    std::string secretKey;
};

struct ProgressionAnalyticsSettings {
    std::vector<ProgressionAnalyticsPlatform> platforms;
    bool infoLogsInBuilds = true;
    bool infoLogsInEditor = true;
};

class ProgressionAnalytics {
  public:
    virtual ~ProgressionAnalytics() = default;

    // Read by Initialize: the keys of the running platform.
    virtual ProgressionAnalyticsSettings& settings() = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SendProgressionEvent(ProgressionEventStatus status,
                                      const std::string& progression01,
                                      const std::string& progression02 = "",
                                      const std::string& progression03 = "") = 0;
    virtual void SetEventSubmission(bool enabled) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static ProgressionAnalytics& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(ProgressionAnalytics* sdk);
};

}  // namespace sdk
