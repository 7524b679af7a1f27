/*
 * Turns level and ad happenings into events and spreads them over several SDKs. Both TrackEvent
 * overloads write a log line and then send to social and product analytics. The level reports
 * build a ProgressionData and go through TrackProgression, which calls TrackEvent and then adds a
 * progression event. Most ad callbacks also raise a stored counter and may send an attribution
 * token. OnGameStarted and OnGamePlayed share the timer list, so an end finds its duration only
 * after a start with the same index and id.
 */
#include "framework/analytics/lumo_analytics.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "framework/analytics/attribution_wrapper.h"
#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/crash_reporting_wrapper.h"
#include "framework/analytics/day_index_tracker.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "framework/analytics/reach_level_handler.h"
#include "framework/analytics/social_wrapper.h"
#include "framework/lumo_log.h"
#include "sdk/crash_reporting.h"
#include "sdk/product_analytics.h"
#include "sdk/progression_analytics.h"

namespace Lumoworks::Framework::Analytics {

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for the negative values a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

sdk::ProgressionEventStatus ToSdk(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return sdk::ProgressionEventStatus::Start;
        case ProgressionStatus::Complete:
            return sdk::ProgressionEventStatus::Complete;
        case ProgressionStatus::Fail:
            return sdk::ProgressionEventStatus::Fail;
    }
    // A status that matches no case above is reported as Undefined.
    return sdk::ProgressionEventStatus::Undefined;
}

}  // namespace

void LumoAnalytics::Construct(std::shared_ptr<LumoFrameworkSettings> settings,
                              std::shared_ptr<ConversionValueHandler> conversionValueHandler,
                              std::shared_ptr<ReachLevelHandler> reachLevelHandler) {
    _lumoFrameworkSettings = std::move(settings);
    _conversionValueHandler = std::move(conversionValueHandler);
    _reachLevelHandler = std::move(reachLevelHandler);
}

void LumoAnalytics::Init(bool) {
    SocialWrapper::Init();
    sdk::ProgressionAnalytics::Get().Initialize();
    sdk::CrashReporting::Get().SetCollectionEnabled(true);
    // The flag is stored and saved before the event goes out, so a crash in between loses the
    // event instead of sending it again at the next start.
    if (engine::PlayerPrefs::GetInt(kNewInstallSentKey, 0) == 0) {
        engine::PlayerPrefs::SetInt(kNewInstallSentKey, 1);
        engine::PlayerPrefs::Save();
        TrackEvent("NewInstall");
    }
}

void LumoAnalytics::InitMMP() {
    // Attribution starts first because the day tracker sends its events through
    // AttributionWrapper. The tracker can be a temporary: its record of sent events lives in the
    // preference store, not in the object.
    AttributionWrapper::Init();
    DayIndexTracker(_lumoFrameworkSettings).Initialize();
}

void LumoAnalytics::OnGameStarted(int levelIndex, const std::string& levelId,
                                  const std::string& status) {
    // The crash keys are set first, so a crash later in this report already carries the new level.
    CrashReportingWrapper::SetLevelIdKey(levelId);
    CrashReportingWrapper::SetLevelKey(levelIndex);
    if (_reachLevelHandler) _reachLevelHandler->OnGameStarted(levelIndex);
    engine::Log::Info(fmt::format("Adding duration[{0},{1}]", levelIndex, levelId));
    _durations.emplace_back(levelIndex, levelId);
    ProgressionData data;
    data.progressionStatus = ProgressionStatus::Start;
    data.statusValue = status;
    data.progression01 = "level";
    data.progression01IntValue = levelIndex;
    data.progression01StringValue = levelId;
    TrackProgression(data);
}

void LumoAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                                 const std::string& status) {
    float duration = 0;
    // Made only for the comparison; its own start time is never read.
    const CustomDuration key(levelIndex, levelId);
    // Timers are appended at the end, so this finds the oldest one for the level. Only that one is
    // erased; if the level was started twice, the later timer stays for the next end.
    auto timer = std::find_if(_durations.begin(), _durations.end(),
                              [&key](const CustomDuration& d) { return d.IsEqual(key); });
    if (timer != _durations.end()) {
        duration = timer->Duration();
        _durations.erase(timer);
    } else {
        // A missing timer does not stop the report: it still goes out, with a duration of 0.
        engine::Log::Error(
            fmt::format("Custom Duration List does not have an item registered with [{0},{1}]",
                        levelIndex, levelId));
    }
    ProgressionData data;
    data.progressionStatus = isSuccessful ? ProgressionStatus::Complete : ProgressionStatus::Fail;
    data.statusValue = status;
    data.progression01 = "level";
    data.progression01IntValue = levelIndex;
    data.progression01StringValue = levelId;
    data.progression01Duration = duration;
    TrackProgression(data);
}

void LumoAnalytics::SetABDetails(const std::string& keyValue) {
    LumoLog::Log(TAG, fmt::format("User Has AB Test: {0} ", keyValue));
    TrackEvent(keyValue);
}

void LumoAnalytics::TrackProgression(const ProgressionData& data) {
    // Index 12 with the id "forest" gives "level_12_forest"; with a blank id the name stays
    // "level_12".
    std::string progression =
        fmt::format("{0}_{1}", data.progression01, data.progression01IntValue);
    if (!IsBlank(data.progression01StringValue)) progression += "_" + data.progression01StringValue;

    EventParameters parameters{{"progressionStatus", data.progressionStatus}};
    // A blank status or string value is left out of the parameters altogether, so receivers see a
    // missing parameter and not an empty one.
    if (!IsBlank(data.statusValue)) parameters.emplace_back("statusValue", data.statusValue);
    parameters.emplace_back("progression01", data.progression01);
    parameters.emplace_back("progression01IntValue", data.progression01IntValue);
    parameters.emplace_back("progression01Duration", data.progression01Duration);
    if (!IsBlank(data.progression01StringValue))
        parameters.emplace_back("progression01StringValue", data.progression01StringValue);
    TrackEvent("progression", parameters);

    // This SDK gets just the status and the joined name. The duration and the status text travel
    // only in the "progression" event above.
    sdk::ProgressionAnalytics::Get().SendProgressionEvent(ToSdk(data.progressionStatus),
                                                          progression, "", "");
}

void LumoAnalytics::OnImpressionTrackedEvent(const std::string& payload) {
    // The payload is passed on unparsed and no member is touched, so this call shares no state of
    // the object with the main thread.
    AttributionWrapper::TrackAdRevenue(payload);
}

void LumoAnalytics::OnBannerRefresh(bool isPlain) {
    // The setter takes a total, so one is added to the stored count. Each refresh therefore writes
    // and saves the preferences.
    if (_conversionValueHandler)
        _conversionValueHandler->SetBannerCount(_conversionValueHandler->BannerCount() + 1);
    if (_lumoFrameworkSettings)
        TrackWatchEvent(isPlain, _lumoFrameworkSettings->attributionWatch.bannerWatchEventId);
}

void LumoAnalytics::OnInterstitialShown(const std::string& placement, bool isPlain) {
    TrackEvent("interstitial_shown", {{"placement", placement}});
    if (_conversionValueHandler)
        _conversionValueHandler->SetInterstitialCount(_conversionValueHandler->InterstitialCount() +
                                                      1);
    if (_lumoFrameworkSettings)
        TrackWatchEvent(isPlain, _lumoFrameworkSettings->attributionWatch.interstitialWatchEventId);
}

void LumoAnalytics::OnRewardedShown(const std::string& placement) {
    // Only the event is sent at the start. The counter and the watch token wait for
    // OnRewardedComplete, so a video left before its reward is not counted. The start is named
    // "rewarded_trigger" and the completion "rewarded_shown".
    TrackEvent("rewarded_trigger", {{"placement", placement}});
}

void LumoAnalytics::OnRewardedComplete(const std::string& placement, bool isPlain) {
    TrackEvent("rewarded_shown", {{"placement", placement}});
    if (_conversionValueHandler)
        _conversionValueHandler->SetRewardedCount(_conversionValueHandler->RewardedCount() + 1);
    if (_lumoFrameworkSettings)
        TrackWatchEvent(isPlain, _lumoFrameworkSettings->attributionWatch.rewardedWatchEventId);
}

void LumoAnalytics::TrackWatchEvent(bool isPlain, const LumoPlatformSpecificString& eventId) {
    // Plain ads stop here, as do ads whose token is empty, which also spares the warning
    // AttributionWrapper would log for an empty token.
    if (isPlain || eventId.Value().empty()) return;
    AttributionWrapper::TrackEvent(eventId.Value());
}

void LumoAnalytics::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
    std::string text = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : parameters)
        text += fmt::format("  ***** {0} : {1}", key, ToText(value));
    LumoLog::Log(TAG, text);
    SocialWrapper::LogAppEvent(eventName, parameters);
    ProductAnalyticsWrapper::LogAppEvent(eventName, parameters);
}

void LumoAnalytics::TrackEvent(const std::string& eventName) {
    LumoLog::Log(TAG, "Tracking Regular Event : " + eventName);
    SocialWrapper::LogAppEvent(eventName, std::nullopt, {});
    ProductAnalyticsWrapper::LogAppEvent(eventName);
}

void LumoAnalytics::SetUserProperty(const std::string& property) {
    ProductAnalyticsWrapper::SetUserProperty(property);
}

void LumoAnalytics::SetConsent(bool hasConsent) {
    sdk::ProductAnalytics::Get().SetCollectionEnabled(hasConsent);
    sdk::ProgressionAnalytics::Get().SetEventSubmission(hasConsent);
}

}  // namespace Lumoworks::Framework::Analytics
