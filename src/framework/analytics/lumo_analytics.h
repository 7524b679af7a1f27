#pragma once
// The publisher framework's analytics service. Every event goes to the social and the
// product-analytics SDKs, progression events also to the progression-analytics SDK; ad events
// also feed the attribution side and the ad counters. A timer per started level gives a level's
// completion or failure its duration.
//
// One instance for the process; Construct, then Init before the first level report (a report
// made earlier still works). OnImpressionTrackedEvent may run on any thread; every other call
// is made on the main thread.

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/custom_duration.h"
#include "framework/event_parameters.h"
#include "framework/lumo_framework_settings.h"
#include "framework/progression_data.h"

namespace Lumoworks::Framework::Analytics {

class ConversionValueHandler;
class ReachLevelHandler;

class LumoAnalytics {
  public:
    static constexpr const char* TAG = "LumoFramework.LumoAnalytics";
    // Preference: 0 until the first Init, then 1.
    static constexpr const char* kNewInstallSentKey = "NewInstallSentKey";
    // The mediation SDK's impression data (framework/analytics/impression_object.h).
    struct ImpressionObject;

    virtual ~LumoAnalytics() = default;

    void Construct(std::shared_ptr<LumoFrameworkSettings> settings,
                   std::shared_ptr<ConversionValueHandler> conversionValueHandler,
                   std::shared_ptr<ReachLevelHandler> reachLevelHandler);

    // Starts the social and progression SDKs and crash collection; sends "NewInstall" once per
    // install. The consent is not used.
    virtual void Init(bool consent);
    // Starts attribution and sends the day events that are due.
    void InitMMP();

    virtual void OnGameStarted(int levelIndex, const std::string& levelId,
                               const std::string& status);
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                              const std::string& status);
    // Sends an event named after the A/B value.
    virtual void SetABDetails(const std::string& keyValue);
    virtual void TrackProgression(const ProgressionData& data);

    // The mediation SDK's impression JSON, as ad revenue to attribution. Any thread.
    virtual void OnImpressionTrackedEvent(const std::string& payload);
    // isPlain: the ad came from a plain mediation unit (its revenue reaches attribution through
    // the impression data, so no watch token is sent).
    virtual void OnBannerRefresh(bool isPlain);
    virtual void OnInterstitialShown(const std::string& placement, bool isPlain);
    // The rewarded video started.
    virtual void OnRewardedShown(const std::string& placement);
    // The reward was earned.
    virtual void OnRewardedComplete(const std::string& placement, bool isPlain);

    virtual void TrackEvent(const std::string& eventName, const EventParameters& parameters);
    virtual void TrackEvent(const std::string& eventName);
    // An event named after the property, without parameters.
    virtual void SetUserProperty(const std::string& property);
    // Product-analytics collection and progression event submission.
    virtual void SetConsent(bool hasConsent);

    // The running level timers, oldest first.
    const std::vector<CustomDuration>& durations() const { return _durations; }

  private:
    // The attribution watch token, when the ad is not plain and a token is set.
    void TrackWatchEvent(bool isPlain, const LumoPlatformSpecificString& eventId);

    std::shared_ptr<LumoFrameworkSettings> _lumoFrameworkSettings;
    std::shared_ptr<ConversionValueHandler> _conversionValueHandler;
    std::shared_ptr<ReachLevelHandler> _reachLevelHandler;
    std::vector<CustomDuration> _durations;
};

}  // namespace Lumoworks::Framework::Analytics
