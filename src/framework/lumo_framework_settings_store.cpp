/*
 * Turns the framework settings record into JSON and back, and keeps that JSON in a framed file in
 * the persistent data folder. Reading goes through ReadSettings, with a ReadFields overload for
 * each kind of nested record; writing builds the same keys through the Write overloads. A save
 * runs WriteFrameworkSettings, Frame and an atomic file write, and a load undoes this with
 * Unframe, a parse and ReadFrameworkSettings. Both derive the path from the record's name, so the
 * name must be the same for a save and its load. The reach-level document shares the helpers but
 * has no file handling here.
 */
#include "framework/lumo_framework_settings_store.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/io/asset_reader.h"
#include "engine/io/files.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework {

using engine::AssetReader;

namespace {

using nlohmann::json;

constexpr const char* TAG = "LumoFrameworkSettingsExtension";
constexpr std::string_view kMagic = "LFS1";
// Four magic bytes plus four length bytes; the JSON text starts at this offset. A longer or
// shorter kMagic would also change the literal 4s in Unframe.
constexpr size_t kHeaderSize = 8;

// These names are the written form of the enum and serve reading as well, so renaming one leaves
// files saved under the old name unmatched.
constexpr engine::EnumName<LumoLogLevel> kLogLevels[] = {{LumoLogLevel::ERROR, "ERROR"},
                                                         {LumoLogLevel::WARNING, "WARNING"},
                                                         {LumoLogLevel::DEBUG, "DEBUG"}};

constexpr engine::EnumName<Emojis> kEmojis[] = {{Emojis::FlyingMoneyEmoji, "FlyingMoneyEmoji"},
                                                {Emojis::ThinkingFaceEmoji, "ThinkingFaceEmoji"},
                                                {Emojis::CoolGuyEmoji, "CoolGuyEmoji"},
                                                {Emojis::ConfettiEmoji, "ConfettiEmoji"},
                                                {Emojis::TimeEmoji, "TimeEmoji"}};

template <class E, size_t N>
const char* NameOf(const engine::EnumName<E> (&names)[N], E value) {
    for (const auto& entry : names)
        if (entry.value == value) return entry.name;
    // A value without an entry is written as an empty text and not reported, so a new enumerator
    // needs a row in its table before it can survive a save.
    return "";
}

}  // namespace

// How each nested record reads its members; the reader finds these in the records' namespace.
void ReadFields(const AssetReader& r, LumoPlatformSpecificString& v) {
    // The key is lower-case although the field is iOS; Write uses the same spelling, and the two
    // have to agree.
    r.Read("ios", v.iOS);
    r.Read("android", v.android);
}

void ReadFields(const AssetReader& r, AdUnitDetails& v) {
    r.Read("BannerAdUnit", v.BannerAdUnit);
    r.Read("InterstitialAdUnit", v.InterstitialAdUnit);
    r.Read("RewardedVideoAdUnit", v.RewardedVideoAdUnit);
}

void ReadFields(const AssetReader& r, BiddingKeys& v) {
    r.Read("AppId", v.AppId);
    r.Read("BannerId", v.BannerId);
    r.Read("InterstitialId", v.InterstitialId);
}

void ReadFields(const AssetReader& r, ProgressionAnalyticsKeys& v) {
    r.Read("GameKey", v.GameKey);
    r.Read("SecretKey", v.SecretKey);
}

void ReadFields(const AssetReader& r, ReachLevelEvent& v) {
    r.Read("levelIndex", v.levelIndex);
    r.Read("eventId", v.eventId);
}

void ReadFields(const AssetReader& r, ReachDayEvent& v) {
    r.Read("dayIndex", v.dayIndex);
    r.Read("eventId", v.eventId);
}

// Takes the extra switch because this record mixes a secret with ordinary data: with Skip the
// token in memory stays as it is, while both event lists are still read.
void ReadFields(const AssetReader& r, AttributionKeys& v, SecretFields secrets) {
    if (secrets == SecretFields::Read) r.Read("AppToken", v.AppToken);
    r.Read("ReachLevelEvents", v.ReachLevelEvents);
    r.Read("ReachDayEvents", v.ReachDayEvents);
}

void ReadFields(const AssetReader& r, AttributionWatchDetails& v) {
    r.Read("bannerWatchEventId", v.bannerWatchEventId);
    r.Read("interstitialWatchEventId", v.interstitialWatchEventId);
    r.Read("rewardedWatchEventId", v.rewardedWatchEventId);
}

void ReadFields(const AssetReader& r, NotificationText& v) {
    r.Read("Title", v.Title);
    r.Read("Description", v.Description);
    r.ReadEnum("Emoji", v.Emoji, kEmojis);
}

void ReadFields(const AssetReader& r, ConfigDetails& v) {
    r.Read("Key", v.Key);
    r.Read("Value", v.Value);
}

void ReadFields(const AssetReader& r, ReachLevelEventData& v) {
    r.Read("levelIndex", v.levelIndex);
    r.Read("ios", v.ios);
    r.Read("android", v.android);
}

namespace {

// Fills the record in place. A key listed here but not in WriteFrameworkSettings is never saved,
// and one listed only there is saved but never restored, so a new field that is not secret needs a
// line in both.
void ReadSettings(const AssetReader& r, LumoFrameworkSettings& s, SecretFields secrets) {
    r.Read("activeGameSetup", s.activeGameSetup);
    r.Read("hasAdOnGameSceneReload", s.hasAdOnGameSceneReload);
    r.Read("hasAdInFirstLevel", s.hasAdInFirstLevel);
    r.Read("hasAdOnLevelComplete", s.hasAdOnLevelComplete);
    r.Read("hasAdOnMiniGameComplete", s.hasAdOnMiniGameComplete);
    r.Read("hasAdOnStepComplete", s.hasAdOnStepComplete);
    r.Read("isOptimizationEnabled", s.isOptimizationEnabled);
    r.Read("qualityUpdateInterval", s.qualityUpdateInterval);
    r.Read("lowFPSThreshold", s.lowFPSThreshold);
    r.Read("lowFPSFramesToIgnoreAtStart", s.lowFPSFramesToIgnoreAtStart);
    r.Read("canPlayWithNoInternet", s.canPlayWithNoInternet);
    r.Read("levelsBeforeNoInternetPopup", s.levelsBeforeNoInternetPopup);
    r.Read("AdUnitDetails", s.AdUnitDetails);
    r.Read("TestAdUnitDetails", s.TestAdUnitDetails);
    r.Read("networkAAppId", s.networkAAppId);
    r.Read("networkAAppSignature", s.networkAAppSignature);
    r.Read("networkBAppId", s.networkBAppId);
    r.Read("networkCAppId", s.networkCAppId);
    r.Read("networkDAppId", s.networkDAppId);
    r.Read("networkEAppId", s.networkEAppId);
    r.Read("networkEDistributionId", s.networkEDistributionId);
    r.Read("networkFAppId", s.networkFAppId);
    r.Read("networkGAppId", s.networkGAppId);
    r.Read("networkGUserId", s.networkGUserId);
    r.Read("networkHAppId", s.networkHAppId);
    r.Read("networkIAppKey", s.networkIAppKey);
    r.Read("networkJAccountId", s.networkJAccountId);
    r.Read("networkKAppId", s.networkKAppId);
    r.Read("BiddingKeys", s.BiddingKeys);
    r.Read("timeBeforeFirstInterstitial", s.timeBeforeFirstInterstitial);
    r.Read("interstitialFrequency", s.interstitialFrequency);
    r.Read("maxGameCountForInterstitial", s.maxGameCountForInterstitial);
    r.Read("delayBetweenRewardedVideoAndInterstitial", s.delayBetweenRewardedVideoAndInterstitial);
    r.Read("levelsBeforeFirstInterstitial", s.levelsBeforeFirstInterstitial);
    r.Read("isAdsEnabled", s.isAdsEnabled);
    // The whole record is secret, so the gate stands here; AttributionKeys gets the switch passed
    // down because just one of its members is.
    if (secrets == SecretFields::Read)
        r.Read("ProgressionAnalyticsKeys", s.ProgressionAnalyticsKeys);
    r.Read("SocialAppId", s.SocialAppId);
    r.Read("AttributionKeys", s.AttributionKeys, secrets);
    r.Read("attributionWatch", s.attributionWatch);
    r.Read("shouldShowTrackingNew", s.shouldShowTrackingNew);
    r.Read("isAppTrackingStartsNativeNew", s.isAppTrackingStartsNativeNew);
    r.Read("appTrackingOkButton", s.appTrackingOkButton);
    r.Read("appTrackingTermsButton", s.appTrackingTermsButton);
    r.Read("NotificationTexts", s.NotificationTexts);
    r.Read("isNotificationEnabled", s.isNotificationEnabled);
    r.Read("appleStoreIdForRating", s.appleStoreIdForRating);
    r.Read("firstRatingThreshold", s.firstRatingThreshold);
    r.Read("appRaterPostponeCooldownInSeconds", s.appRaterPostponeCooldownInSeconds);
    r.Read("appRaterMinimumNumberOfGamesPlayed", s.appRaterMinimumNumberOfGamesPlayed);
    r.Read("isAppRaterEnabled", s.isAppRaterEnabled);
    r.Read("DebugOverrideValues", s.DebugOverrideValues);
    r.Read("SceneToLoadOnReady", s.SceneToLoadOnReady);
    r.Read("IntroTemplate", s.IntroTemplate);
    r.Read("BackgroundColor", s.BackgroundColor, AssetReader::Alpha::Required);
    r.Read("FillerColor", s.FillerColor, AssetReader::Alpha::Required);
    r.Read("AppleStoreId", s.AppleStoreId);
    r.Read("AdsApplicationIdentifier", s.AdsApplicationIdentifier);
    r.Read("latestAppVersion", s.latestAppVersion);
    r.Read("LogoSprite", s.LogoSprite);
    r.Read("CompanySprite", s.CompanySprite);
    r.ReadEnum("LogLevel", s.LogLevel, kLogLevels);
    r.Read("csvFile", s.csvFile);
}

// Declared ahead of its body because Write for AttributionKeys calls it with the event lists, and
// an ordinary function can only use what is declared before it.
template <class T>
json Write(const std::vector<T>& items);

// This and the overloads below rely on json turning a braced list of pairs that each start with a
// string into an object: "a" and "b" give {"android":"b","ios":"a"}.
json Write(const LumoPlatformSpecificString& v) {
    return {{"ios", v.iOS}, {"android", v.android}};
}

// The four numbers carry no names, so their order is the format; alpha is included because
// ReadSettings asks for it.
json Write(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

// The reference is tested first because the name is read through it; an unset one becomes null,
// not an empty name.
template <class Ref>
json WriteName(const Ref& ref) {
    return ref ? json(ref->name) : json(nullptr);
}

json Write(const AdUnitDetails& v) {
    return {{"BannerAdUnit", Write(v.BannerAdUnit)},
            {"InterstitialAdUnit", Write(v.InterstitialAdUnit)},
            {"RewardedVideoAdUnit", Write(v.RewardedVideoAdUnit)}};
}

// A missing record becomes null instead of an object with empty ids, so the two cases stay
// distinct in the text.
json Write(const std::optional<AdUnitDetails>& v) {
    return v ? Write(*v) : json(nullptr);
}

json Write(const BiddingKeys& v) {
    return {{"AppId", Write(v.AppId)},
            {"BannerId", Write(v.BannerId)},
            {"InterstitialId", Write(v.InterstitialId)}};
}

json Write(const ReachLevelEvent& v) {
    return {{"levelIndex", v.levelIndex}, {"eventId", Write(v.eventId)}};
}

json Write(const ReachDayEvent& v) {
    return {{"dayIndex", v.dayIndex}, {"eventId", Write(v.eventId)}};
}

// The app token is secret and left out.
json Write(const AttributionKeys& v) {
    return {{"ReachLevelEvents", Write(v.ReachLevelEvents)},
            {"ReachDayEvents", Write(v.ReachDayEvents)}};
}

json Write(const AttributionWatchDetails& v) {
    return {{"bannerWatchEventId", Write(v.bannerWatchEventId)},
            {"interstitialWatchEventId", Write(v.interstitialWatchEventId)},
            {"rewardedWatchEventId", Write(v.rewardedWatchEventId)}};
}

// The emoji is stored by name, so reordering the enum does not change what a saved file means.
json Write(const NotificationText& v) {
    return {
        {"Title", v.Title}, {"Description", v.Description}, {"Emoji", NameOf(kEmojis, v.Emoji)}};
}

json Write(const ConfigDetails& v) {
    return {{"Key", v.Key}, {"Value", v.Value}};
}

json Write(const ReachLevelEventData& v) {
    return {{"levelIndex", v.levelIndex}, {"ios", v.ios}, {"android", v.android}};
}

// The body has to follow the record overloads: the inner call finds those declared above it, and
// lookup through the item's type does not search the unnamed namespace.
template <class T>
json Write(const std::vector<T>& items) {
    // An explicit array makes an empty list come out as []. A default json would stay null, which
    // ReadReachLevelEventsData rejects.
    json array = json::array();
    for (const auto& item : items)
        array.push_back(Write(item));
    return array;
}

// Only the name tells stores apart, so two records with the same name share one file.
std::string StorePath(const LumoFrameworkSettings& settings) {
    return engine::files::Join(engine::Application::persistentDataPath(), settings.name + ".pso");
}

// The JSON text of a store file, or nothing when the framing does not hold.
std::optional<std::string> Unframe(const std::string& bytes) {
    // The size is checked first because the loop below indexes bytes 4 to 7.
    if (bytes.size() < kHeaderSize || std::string_view(bytes).substr(0, 4) != kMagic)
        return std::nullopt;
    uint32_t length = 0;
    // Lowest byte first: 2C 01 00 00 gives 44 + 1 * 256 = 300. The cast to unsigned char keeps a
    // byte such as C8 at 200; as a negative char it would widen with all higher bits set.
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    // Demands an exact fit, so a file cut short or with bytes appended is refused: a length of 300
    // needs a file of 308 bytes.
    if (length != bytes.size() - kHeaderSize) return std::nullopt;
    return bytes.substr(kHeaderSize);
}

// Inverse of Unframe. The length counts the text without the header, and the shifts make its byte
// order the same on every machine.
std::string Frame(const std::string& text) {
    std::string bytes(kMagic);
    auto length = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    return bytes + text;
}

}  // namespace

// Works as an overlay, not a replacement: {"isAdsEnabled": false} changes that flag and leaves the
// other fields alone.
bool ReadFrameworkSettings(const json& document, LumoFrameworkSettings& settings,
                           SecretFields secrets) {
    if (!document.is_object()) return false;
    ReadSettings(AssetReader(document, "LumoFrameworkSettings"), settings, secrets);
    return true;
}

// Plain values convert to json directly, while per-platform strings, records and colours need a
// Write overload. The order of the lines does not affect the output, since json keeps object keys
// sorted.
json WriteFrameworkSettings(const LumoFrameworkSettings& s) {
    // ProgressionAnalyticsKeys holds only secrets and is left out.
    return {
        {"activeGameSetup", s.activeGameSetup},
        {"hasAdOnGameSceneReload", s.hasAdOnGameSceneReload},
        {"hasAdInFirstLevel", s.hasAdInFirstLevel},
        {"hasAdOnLevelComplete", s.hasAdOnLevelComplete},
        {"hasAdOnMiniGameComplete", s.hasAdOnMiniGameComplete},
        {"hasAdOnStepComplete", s.hasAdOnStepComplete},
        {"isOptimizationEnabled", s.isOptimizationEnabled},
        {"qualityUpdateInterval", s.qualityUpdateInterval},
        {"lowFPSThreshold", s.lowFPSThreshold},
        {"lowFPSFramesToIgnoreAtStart", s.lowFPSFramesToIgnoreAtStart},
        {"canPlayWithNoInternet", s.canPlayWithNoInternet},
        {"levelsBeforeNoInternetPopup", s.levelsBeforeNoInternetPopup},
        {"AdUnitDetails", Write(s.AdUnitDetails)},
        {"TestAdUnitDetails", Write(s.TestAdUnitDetails)},
        {"networkAAppId", Write(s.networkAAppId)},
        {"networkAAppSignature", Write(s.networkAAppSignature)},
        {"networkBAppId", Write(s.networkBAppId)},
        {"networkCAppId", Write(s.networkCAppId)},
        {"networkDAppId", Write(s.networkDAppId)},
        {"networkEAppId", Write(s.networkEAppId)},
        {"networkEDistributionId", Write(s.networkEDistributionId)},
        {"networkFAppId", Write(s.networkFAppId)},
        {"networkGAppId", Write(s.networkGAppId)},
        {"networkGUserId", Write(s.networkGUserId)},
        {"networkHAppId", Write(s.networkHAppId)},
        {"networkIAppKey", s.networkIAppKey},
        {"networkJAccountId", s.networkJAccountId},
        {"networkKAppId", s.networkKAppId},
        {"BiddingKeys", Write(s.BiddingKeys)},
        {"timeBeforeFirstInterstitial", s.timeBeforeFirstInterstitial},
        {"interstitialFrequency", s.interstitialFrequency},
        {"maxGameCountForInterstitial", s.maxGameCountForInterstitial},
        {"delayBetweenRewardedVideoAndInterstitial", s.delayBetweenRewardedVideoAndInterstitial},
        {"levelsBeforeFirstInterstitial", s.levelsBeforeFirstInterstitial},
        {"isAdsEnabled", s.isAdsEnabled},
        {"SocialAppId", s.SocialAppId},
        {"AttributionKeys", Write(s.AttributionKeys)},
        {"attributionWatch", Write(s.attributionWatch)},
        {"shouldShowTrackingNew", s.shouldShowTrackingNew},
        {"isAppTrackingStartsNativeNew", s.isAppTrackingStartsNativeNew},
        {"appTrackingOkButton", s.appTrackingOkButton},
        {"appTrackingTermsButton", s.appTrackingTermsButton},
        {"NotificationTexts", Write(s.NotificationTexts)},
        {"isNotificationEnabled", s.isNotificationEnabled},
        {"appleStoreIdForRating", s.appleStoreIdForRating},
        {"firstRatingThreshold", s.firstRatingThreshold},
        {"appRaterPostponeCooldownInSeconds", s.appRaterPostponeCooldownInSeconds},
        {"appRaterMinimumNumberOfGamesPlayed", s.appRaterMinimumNumberOfGamesPlayed},
        {"isAppRaterEnabled", s.isAppRaterEnabled},
        {"DebugOverrideValues", Write(s.DebugOverrideValues)},
        {"SceneToLoadOnReady", s.SceneToLoadOnReady},
        {"IntroTemplate", WriteName(s.IntroTemplate)},
        {"BackgroundColor", Write(s.BackgroundColor)},
        {"FillerColor", Write(s.FillerColor)},
        {"AppleStoreId", s.AppleStoreId},
        {"AdsApplicationIdentifier", Write(s.AdsApplicationIdentifier)},
        {"latestAppVersion", s.latestAppVersion},
        {"LogoSprite", WriteName(s.LogoSprite)},
        {"CompanySprite", WriteName(s.CompanySprite)},
        {"LogLevel", NameOf(kLogLevels, s.LogLevel)},
        {"csvFile", WriteName(s.csvFile)},
    };
}

bool ReadReachLevelEventsData(const json& document, ReachLevelEventsData& data) {
    if (!document.is_object()) return false;
    auto entries = document.find("reachLevelEventData");
    // Checked here because the reader only warns about a wrong type and carries on, whereas this
    // function has to report failure.
    if (entries == document.end() || !entries->is_array()) return false;
    AssetReader reader(document, "ReachLevelEvents");
    // Reading into a fresh record replaces the caller's list as a whole, so entries from an
    // earlier document cannot linger.
    ReachLevelEventsData read;
    reader.Read("reachLevelEventData", read.reachLevelEventData);
    data = std::move(read);
    return true;
}

json WriteReachLevelEventsData(const ReachLevelEventsData& data) {
    return {{"reachLevelEventData", Write(data.reachLevelEventData)}};
}

namespace LumoFrameworkSettingsExtension {

bool SaveFrameworkSettings(const LumoFrameworkSettings& settings) {
    // The complete file is built in memory before the write starts, so a failure at this stage,
    // such as dump throwing on text that is not UTF-8, leaves an earlier store untouched.
    std::string bytes = Frame(WriteFrameworkSettings(settings).dump());
    std::string error;
    if (!engine::files::WriteAtomic(StorePath(settings), bytes, &error)) {
        LumoLog::LogE(TAG, "Could not save framework settings: " + error);
        return false;
    }
    // The count includes the header: 300 bytes of JSON are reported as 308.
    LumoLog::Log(TAG, fmt::format("Saved framework settings ({} bytes)", bytes.size()));
    return true;
}

// The name must be set before the call, as it picks the file; reading does not change it. A loaded
// LogLevel lands in the record only, and nothing here passes it on to LumoLog.
bool LoadFrameworkSettings(LumoFrameworkSettings& settings) {
    std::string path = StorePath(settings);
    // Nothing is logged for a missing file, which is the state before a first save.
    if (!engine::files::Exists(path)) return false;
    std::string error;
    auto bytes = engine::files::Read(path, &error);
    if (!bytes) {
        LumoLog::LogE(TAG, "Could not read framework settings: " + error);
        return false;
    }
    auto text = Unframe(*bytes);
    // The last argument makes parse return a discarded value instead of throwing. Bad framing
    // yields the same value, so bad framing, broken JSON and JSON such as [1] all end in the one
    // check below.
    json document = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
    if (!document.is_object()) {
        LumoLog::LogE(TAG, fmt::format("Framework settings file {} is not a settings store ({} "
                                       "bytes); the settings keep their values",
                                       path, bytes->size()));
        // Reached only for content that was read but is unusable; a failed read returns earlier
        // and leaves the file where it is.
        engine::files::KeepAside(path);
        return false;
    }
    // The result can be ignored, because the one condition that makes it false was ruled out
    // above. Skip applies even if the file does contain secret members.
    ReadFrameworkSettings(document, settings, SecretFields::Skip);
    LumoLog::Log(TAG, fmt::format("Loaded framework settings ({} bytes)", bytes->size()));
    return true;
}

}  // namespace LumoFrameworkSettingsExtension

}  // namespace Lumoworks::Framework
