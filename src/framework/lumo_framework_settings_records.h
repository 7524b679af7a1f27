/*
 * Defines the plain value records that the framework settings are built from, plus the two that
 * mirror the remote reach-level document. Ids that differ by platform are held as an iOS and
 * Android pair, and each record compares member by member through its defaulted equality. The
 * remote records keep the two ids as separate strings and are converted into the settings' own
 * form by GetReachLevelData.
 */
#pragma once
// The records held by the framework settings: ad units, SDK keys, event tokens, texts.

#include <string>
#include <vector>

#include "framework/lumo_platform_specific.h"

namespace Lumoworks::Framework {

// An empty id means that kind of ad is not used.
struct AdUnitDetails {
    LumoPlatformSpecificString BannerAdUnit;
    LumoPlatformSpecificString InterstitialAdUnit;
    LumoPlatformSpecificString RewardedVideoAdUnit;

    // Equality covers every member, so a field added later is compared too, provided its type has
    // an equality of its own.
    bool operator==(const AdUnitDetails&) const = default;
};

struct BiddingKeys {
    LumoPlatformSpecificString AppId;
    LumoPlatformSpecificString BannerId;
    LumoPlatformSpecificString InterstitialId;

    bool operator==(const BiddingKeys&) const = default;
};

// Both members are secrets, so the settings store neither writes nor reads this record.
struct ProgressionAnalyticsKeys {
    LumoPlatformSpecificString GameKey;
    LumoPlatformSpecificString SecretKey;

    bool operator==(const ProgressionAnalyticsKeys&) const = default;
};

// Member order matters: GetReachLevelEvent fills this record by position, index first and then the
// id pair.
struct ReachLevelEvent {
    int levelIndex = 0;
    LumoPlatformSpecificString eventId;

    bool operator==(const ReachLevelEvent&) const = default;
};

struct ReachDayEvent {
    int dayIndex = 0;
    LumoPlatformSpecificString eventId;

    int DayIndex() const { return dayIndex; }
    const LumoPlatformSpecificString& EventId() const { return eventId; }

    bool operator==(const ReachDayEvent&) const = default;
};

// AppToken is left out of the saved store; the two event lists are kept.
struct AttributionKeys {
    LumoPlatformSpecificString AppToken;
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;

    bool operator==(const AttributionKeys&) const = default;
};

struct AttributionWatchDetails {
    LumoPlatformSpecificString bannerWatchEventId;
    LumoPlatformSpecificString interstitialWatchEventId;
    LumoPlatformSpecificString rewardedWatchEventId;

    bool operator==(const AttributionWatchDetails&) const = default;
};

// Saved by name, not by number. A new value also needs an entry in the store code's kEmojis table,
// or it is written as an empty string.
enum class Emojis {
    FlyingMoneyEmoji = 0,
    ThinkingFaceEmoji = 1,
    CoolGuyEmoji = 2,
    ConfettiEmoji = 3,
    TimeEmoji = 4
};

struct NotificationText {
    std::string Title;
    std::string Description;
    Emojis Emoji = Emojis::FlyingMoneyEmoji;

    bool operator==(const NotificationText&) const = default;
};

struct ConfigDetails {
    std::string Key;
    std::string Value;

    bool operator==(const ConfigDetails&) const = default;
};

// Unlike ConfigDetails, the value can differ between iOS and Android.
struct AdConfigDetails {
    std::string Key;
    LumoPlatformSpecificString Value;

    bool operator==(const AdConfigDetails&) const = default;
};

// One entry of the remote reach-level document.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;

    // Filled by position: index 5 with ios "a" and android "b" gives levelIndex 5 and eventId
    // {"a", "b"}.
    ReachLevelEvent GetReachLevelEvent() const { return {levelIndex, {ios, android}}; }

    bool operator==(const ReachLevelEventData&) const = default;
};

// The remote reach-level document: {"reachLevelEventData": [{"levelIndex", "ios", "android"}]}.
struct ReachLevelEventsData {
    std::vector<ReachLevelEventData> reachLevelEventData;

    // Gives one event per entry in document order. Duplicate levels are kept, and an empty
    // document gives an empty list.
    std::vector<ReachLevelEvent> GetReachLevelData() const {
        std::vector<ReachLevelEvent> events;
        events.reserve(reachLevelEventData.size());
        for (const auto& entry : reachLevelEventData)
            events.push_back(entry.GetReachLevelEvent());
        return events;
    }

    bool operator==(const ReachLevelEventsData&) const = default;
};

}  // namespace Lumoworks::Framework
