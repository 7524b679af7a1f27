#include "framework/lumo_framework_settings_store.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/lumo_log.h"

namespace Lumoworks::Framework {

namespace {

using nlohmann::json;

constexpr const char* TAG = "LumoFrameworkSettingsExtension";
constexpr std::string_view kMagic = "LFS1";
constexpr size_t kHeaderSize = 8;

template <class E>
struct EnumName {
    E value;
    const char* name;
};

constexpr EnumName<LumoLogLevel> kLogLevels[] = {{LumoLogLevel::ERROR, "ERROR"},
                                                 {LumoLogLevel::WARNING, "WARNING"},
                                                 {LumoLogLevel::DEBUG, "DEBUG"}};

constexpr EnumName<Emojis> kEmojis[] = {{Emojis::FlyingMoneyEmoji, "FlyingMoneyEmoji"},
                                        {Emojis::ThinkingFaceEmoji, "ThinkingFaceEmoji"},
                                        {Emojis::CoolGuyEmoji, "CoolGuyEmoji"},
                                        {Emojis::ConfettiEmoji, "ConfettiEmoji"},
                                        {Emojis::TimeEmoji, "TimeEmoji"}};

template <class E, size_t N>
const char* NameOf(const EnumName<E> (&names)[N], E value) {
    for (const auto& entry : names)
        if (entry.value == value) return entry.name;
    return "";
}

template <class E, size_t N>
std::optional<E> ValueOf(const EnumName<E> (&names)[N], const std::string& name) {
    for (const auto& entry : names)
        if (name == entry.name) return entry.value;
    return std::nullopt;
}

std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    double n = value.get<double>();
    if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(n);
}

class Reader;
void ReadFields(Reader& r, AdUnitDetails& v);
void ReadFields(Reader& r, BiddingKeys& v);
void ReadFields(Reader& r, ProgressionAnalyticsKeys& v);
void ReadFields(Reader& r, ReachLevelEvent& v);
void ReadFields(Reader& r, ReachDayEvent& v);
void ReadFields(Reader& r, AttributionKeys& v);
void ReadFields(Reader& r, AttributionWatchDetails& v);
void ReadFields(Reader& r, NotificationText& v);
void ReadFields(Reader& r, ConfigDetails& v);
void ReadFields(Reader& r, ReachLevelEventData& v);

// Reads the members of one JSON object into fields. A missing member leaves its field alone;
// one of the wrong type too, with a warning naming the field.
class Reader {
  public:
    Reader(const json& object, std::string owner, std::string path, SecretFields secrets)
        : object_(object), owner_(std::move(owner)), path_(std::move(path)), secrets_(secrets) {}

    bool ReadsSecrets() const { return secrets_ == SecretFields::Read; }

    void Read(const char* member, bool& out) {
        Member(member, "a boolean", [&](const json& v) {
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
            return true;
        });
    }
    void Read(const char* member, int& out) {
        Member(member, "a 32-bit integer", [&](const json& v) {
            auto n = AsInt(v);
            if (n) out = *n;
            return n.has_value();
        });
    }
    void Read(const char* member, float& out) {
        Member(member, "a number", [&](const json& v) {
            auto n = AsFloat(v);
            if (n) out = *n;
            return n.has_value();
        });
    }
    void Read(const char* member, std::string& out) {
        Member(member, "a string", [&](const json& v) {
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
        });
    }
    void Read(const char* member, engine::Color& out) {
        Member(member, "an array [r, g, b, a]", [&](const json& v) {
            if (!v.is_array() || v.size() != 4) return false;
            float c[4];
            for (size_t i = 0; i < 4; ++i) {
                auto n = AsFloat(v[i]);
                if (!n) return false;
                c[i] = *n;
            }
            out = {c[0], c[1], c[2], c[3]};
            return true;
        });
    }
    void Read(const char* member, LumoPlatformSpecificString& out) {
        Member(member, "an object {\"ios\", \"android\"}", [&](const json& v) {
            if (!v.is_object()) return false;
            Reader child = Child(v, member);
            child.Read("ios", out.iOS);
            child.Read("android", out.android);
            return true;
        });
    }
    void Read(const char* member, LumoLogLevel& out) { ReadEnum(member, kLogLevels, out); }
    void Read(const char* member, Emojis& out) { ReadEnum(member, kEmojis, out); }
    void Read(const char* member, engine::TemplateRef& out) {
        Member(member, "the name of a registered template, or null", [&](const json& v) {
            if (v.is_null()) {
                out = nullptr;
                return true;
            }
            if (!v.is_string()) return false;
            auto found = engine::Templates::Find(v.get<std::string>());
            if (!found) return false;
            out = std::move(found);
            return true;
        });
    }
    void Read(const char* member, engine::SpriteRef& out) {
        Member(member, "a sprite name, or null", [&](const json& v) {
            if (v.is_null()) {
                out = nullptr;
                return true;
            }
            if (!v.is_string()) return false;
            out = engine::Resources::LoadSprite(v.get<std::string>());
            return true;
        });
    }
    void Read(const char* member, engine::TextAssetRef& out) {
        Member(member, "the name of a text asset, or null", [&](const json& v) {
            if (v.is_null()) {
                out = nullptr;
                return true;
            }
            if (!v.is_string()) return false;
            auto found = engine::Resources::LoadText(v.get<std::string>());
            if (!found) return false;
            out = std::move(found);
            return true;
        });
    }
    // A nested record.
    template <class T>
    void Read(const char* member, T& out) {
        Member(member, "an object", [&](const json& v) {
            if (!v.is_object()) return false;
            Reader child = Child(v, member);
            ReadFields(child, out);
            return true;
        });
    }
    // A nested record or null (none).
    template <class T>
    void Read(const char* member, std::optional<T>& out) {
        Member(member, "an object or null", [&](const json& v) {
            if (v.is_null()) {
                out.reset();
                return true;
            }
            if (!v.is_object()) return false;
            if (!out) out.emplace();
            Reader child = Child(v, member);
            ReadFields(child, *out);
            return true;
        });
    }
    // A list of records; elements that are not objects are left out, with a warning.
    template <class T>
    void Read(const char* member, std::vector<T>& out) {
        Member(member, "an array", [&](const json& v) {
            if (!v.is_array()) return false;
            std::vector<T> items;
            for (size_t i = 0; i < v.size(); ++i) {
                std::string element = fmt::format("{}[{}]", member, i);
                if (!v[i].is_object()) {
                    Warn(element, "an object");
                    continue;
                }
                Reader child = Child(v[i], element);
                ReadFields(child, items.emplace_back());
            }
            out = std::move(items);
            return true;
        });
    }

  private:
    template <class Take>
    void Member(const char* member, const char* expected, Take take) {
        auto it = object_.find(member);
        if (it != object_.end() && !take(*it)) Warn(member, expected);
    }
    template <class E, size_t N>
    void ReadEnum(const char* member, const EnumName<E> (&names)[N], E& out) {
        Member(member, "the name of a value", [&](const json& v) {
            if (!v.is_string()) return false;
            auto value = ValueOf(names, v.get<std::string>());
            if (value) out = *value;
            return value.has_value();
        });
    }
    std::string Path(const std::string& member) const {
        return path_.empty() ? member : path_ + "." + member;
    }
    Reader Child(const json& object, const std::string& member) const {
        return Reader(object, owner_, Path(member), secrets_);
    }
    void Warn(const std::string& member, const char* expected) const {
        engine::Log::Warning(
            fmt::format("{}: {} should be {}; it keeps its value", owner_, Path(member), expected));
    }

    const json& object_;
    std::string owner_;
    std::string path_;
    SecretFields secrets_;
};

void ReadFields(Reader& r, AdUnitDetails& v) {
    r.Read("BannerAdUnit", v.BannerAdUnit);
    r.Read("InterstitialAdUnit", v.InterstitialAdUnit);
    r.Read("RewardedVideoAdUnit", v.RewardedVideoAdUnit);
}

void ReadFields(Reader& r, BiddingKeys& v) {
    r.Read("AppId", v.AppId);
    r.Read("BannerId", v.BannerId);
    r.Read("InterstitialId", v.InterstitialId);
}

void ReadFields(Reader& r, ProgressionAnalyticsKeys& v) {
    r.Read("GameKey", v.GameKey);
    r.Read("SecretKey", v.SecretKey);
}

void ReadFields(Reader& r, ReachLevelEvent& v) {
    r.Read("levelIndex", v.levelIndex);
    r.Read("eventId", v.eventId);
}

void ReadFields(Reader& r, ReachDayEvent& v) {
    r.Read("dayIndex", v.dayIndex);
    r.Read("eventId", v.eventId);
}

void ReadFields(Reader& r, AttributionKeys& v) {
    if (r.ReadsSecrets()) r.Read("AppToken", v.AppToken);
    r.Read("ReachLevelEvents", v.ReachLevelEvents);
    r.Read("ReachDayEvents", v.ReachDayEvents);
}

void ReadFields(Reader& r, AttributionWatchDetails& v) {
    r.Read("bannerWatchEventId", v.bannerWatchEventId);
    r.Read("interstitialWatchEventId", v.interstitialWatchEventId);
    r.Read("rewardedWatchEventId", v.rewardedWatchEventId);
}

void ReadFields(Reader& r, NotificationText& v) {
    r.Read("Title", v.Title);
    r.Read("Description", v.Description);
    r.Read("Emoji", v.Emoji);
}

void ReadFields(Reader& r, ConfigDetails& v) {
    r.Read("Key", v.Key);
    r.Read("Value", v.Value);
}

void ReadFields(Reader& r, ReachLevelEventData& v) {
    r.Read("levelIndex", v.levelIndex);
    r.Read("ios", v.ios);
    r.Read("android", v.android);
}

void ReadSettings(Reader& r, LumoFrameworkSettings& s) {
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
    if (r.ReadsSecrets()) r.Read("ProgressionAnalyticsKeys", s.ProgressionAnalyticsKeys);
    r.Read("SocialAppId", s.SocialAppId);
    r.Read("AttributionKeys", s.AttributionKeys);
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
    r.Read("BackgroundColor", s.BackgroundColor);
    r.Read("FillerColor", s.FillerColor);
    r.Read("AppleStoreId", s.AppleStoreId);
    r.Read("AdsApplicationIdentifier", s.AdsApplicationIdentifier);
    r.Read("latestAppVersion", s.latestAppVersion);
    r.Read("LogoSprite", s.LogoSprite);
    r.Read("CompanySprite", s.CompanySprite);
    r.Read("LogLevel", s.LogLevel);
    r.Read("csvFile", s.csvFile);
}

template <class T>
json Write(const std::vector<T>& items);

json Write(const LumoPlatformSpecificString& v) {
    return {{"ios", v.iOS}, {"android", v.android}};
}

json Write(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

template <class Ref>
json WriteName(const Ref& ref) {
    return ref ? json(ref->name) : json(nullptr);
}

json Write(const AdUnitDetails& v) {
    return {{"BannerAdUnit", Write(v.BannerAdUnit)},
            {"InterstitialAdUnit", Write(v.InterstitialAdUnit)},
            {"RewardedVideoAdUnit", Write(v.RewardedVideoAdUnit)}};
}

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

template <class T>
json Write(const std::vector<T>& items) {
    json array = json::array();
    for (const auto& item : items)
        array.push_back(Write(item));
    return array;
}

std::string StorePath(const LumoFrameworkSettings& settings) {
    return engine::files::Join(engine::Application::persistentDataPath(), settings.name + ".pso");
}

// The JSON text of a store file, or nothing when the framing does not hold.
std::optional<std::string> Unframe(const std::string& bytes) {
    if (bytes.size() < kHeaderSize || std::string_view(bytes).substr(0, 4) != kMagic)
        return std::nullopt;
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    if (length != bytes.size() - kHeaderSize) return std::nullopt;
    return bytes.substr(kHeaderSize);
}

std::string Frame(const std::string& text) {
    std::string bytes(kMagic);
    auto length = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    return bytes + text;
}

}  // namespace

bool ReadFrameworkSettings(const json& document, LumoFrameworkSettings& settings,
                           SecretFields secrets) {
    if (!document.is_object()) return false;
    Reader reader(document, "LumoFrameworkSettings", "", secrets);
    ReadSettings(reader, settings);
    return true;
}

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
    if (entries == document.end() || !entries->is_array()) return false;
    Reader reader(document, "ReachLevelEvents", "", SecretFields::Skip);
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
    std::string bytes = Frame(WriteFrameworkSettings(settings).dump());
    std::string error;
    if (!engine::files::WriteAtomic(StorePath(settings), bytes, &error)) {
        LumoLog::LogE(TAG, "Could not save framework settings: " + error);
        return false;
    }
    LumoLog::Log(TAG, fmt::format("Saved framework settings ({} bytes)", bytes.size()));
    return true;
}

bool LoadFrameworkSettings(LumoFrameworkSettings& settings) {
    std::string path = StorePath(settings);
    if (!engine::files::Exists(path)) return false;
    std::string error;
    auto bytes = engine::files::Read(path, &error);
    if (!bytes) {
        LumoLog::LogE(TAG, "Could not read framework settings: " + error);
        return false;
    }
    auto text = Unframe(*bytes);
    json document = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
    if (!document.is_object()) {
        LumoLog::LogE(TAG, fmt::format("Framework settings file {} is not a settings store ({} "
                                       "bytes); the settings keep their values",
                                       path, bytes->size()));
        engine::files::KeepAside(path);
        return false;
    }
    ReadFrameworkSettings(document, settings, SecretFields::Skip);
    LumoLog::Log(TAG, fmt::format("Loaded framework settings ({} bytes)", bytes->size()));
    return true;
}

}  // namespace LumoFrameworkSettingsExtension

}  // namespace Lumoworks::Framework
