#pragma once
// The publisher framework's settings asset, loaded from the resource "LumoFrameworkSettings".
// Plain string fields use the empty string for none.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "framework/lumo_framework_settings_records.h"
#include "framework/lumo_log.h"
#include "framework/lumo_platform_specific.h"

namespace Lumoworks::Framework {
struct GameKeysData;
}

class LumoFrameworkSettings {
  public:
    // The asset's name; it names the ".pso" store file.
    std::string name;

    // Field names match the JSON keys in the store code, so renaming a key there cuts off values
    // in existing documents.
    std::string activeGameSetup = "default";
    bool hasAdOnGameSceneReload = true;
    bool hasAdInFirstLevel = false;
    bool hasAdOnLevelComplete = false;
    bool hasAdOnMiniGameComplete = false;
    bool hasAdOnStepComplete = true;
    bool isOptimizationEnabled = true;
    int qualityUpdateInterval = 300;
    int lowFPSThreshold = 45;
    int lowFPSFramesToIgnoreAtStart = 250;
    bool canPlayWithNoInternet = false;
    int levelsBeforeNoInternetPopup = 1;

    // Starts as a present record with empty ids, whereas TestAdUnitDetails starts absent. On
    // saving, the first gives an object and the second null. The type is written with its
    // namespace because the member has the same name.
    std::optional<Lumoworks::Framework::AdUnitDetails> AdUnitDetails =
        Lumoworks::Framework::AdUnitDetails{};
    std::optional<Lumoworks::Framework::AdUnitDetails> TestAdUnitDetails;

    // Ids that the mediation adapters need, one per ad network; written by the settings import.
    Lumoworks::Framework::LumoPlatformSpecificString networkAAppId;
    // Each of these strings carries one value for iOS and one for Android and is saved as an
    // object with both.
    Lumoworks::Framework::LumoPlatformSpecificString networkAAppSignature;
    Lumoworks::Framework::LumoPlatformSpecificString networkBAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkCAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkDAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkEAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkEDistributionId;
    Lumoworks::Framework::LumoPlatformSpecificString networkFAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkGAppId;
    Lumoworks::Framework::LumoPlatformSpecificString networkGUserId;
    Lumoworks::Framework::LumoPlatformSpecificString networkHAppId;
    // This id and the next two are plain strings: one value serves both platforms.
    std::string networkIAppKey;
    std::string networkJAccountId;
    std::string networkKAppId;

    Lumoworks::Framework::BiddingKeys BiddingKeys;

    // The time limits here are floats in seconds, while the limits on games and levels are whole
    // counts.
    float timeBeforeFirstInterstitial = 10;  // seconds
    float interstitialFrequency = 30;        // seconds
    int maxGameCountForInterstitial = 3;
    float delayBetweenRewardedVideoAndInterstitial = 5;  // seconds
    int levelsBeforeFirstInterstitial = 3;
    bool isAdsEnabled = true;

    // Secret keys: they come from the resource alone. Saving leaves them out and loading a store
    // file skips them, so they keep the values they had.
    Lumoworks::Framework::ProgressionAnalyticsKeys ProgressionAnalyticsKeys;
    std::string SocialAppId;
    // Its AppToken is treated as a secret in the same way, but the event lists in it are saved and
    // loaded.
    Lumoworks::Framework::AttributionKeys AttributionKeys;
    Lumoworks::Framework::AttributionWatchDetails attributionWatch;

    // The field and its JSON key end in New, while the accessor is ShouldShowTracking(); the next
    // field follows the same pattern.
    bool shouldShowTrackingNew = true;
    bool isAppTrackingStartsNativeNew = true;
    std::string appTrackingOkButton = "OK";
    std::string appTrackingTermsButton = "Terms & Use";

    // Saved as an array in this order, with each emoji written by its name.
    std::vector<Lumoworks::Framework::NotificationText> NotificationTexts;
    bool isNotificationEnabled = false;

    // Separate from AppleStoreId below, with its own key; neither accessor nor store code falls
    // back from one to the other.
    std::string appleStoreIdForRating;
    int firstRatingThreshold = 1;
    // 86400 seconds is 24 hours.
    int appRaterPostponeCooldownInSeconds = 86400;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;

    // Values listed here are overrides values fetched from Remote Config in DEV_MODE!
    std::vector<Lumoworks::Framework::ConfigDetails> DebugOverrideValues;

    std::string SceneToLoadOnReady;
    // Asset references such as this one, the sprites and csvFile are saved by name only, or as
    // null when unset, so the asset itself must be found again on load.
    engine::TemplateRef IntroTemplate;
    // The alpha here is 0.69. LoadingScreenBackground() returns the same red, green and blue with
    // alpha 1, and changing this field does not affect it.
    engine::Color BackgroundColor{0.14f, 0.13f, 0.13f, 0.69f};
    engine::Color FillerColor{1, 1, 1, 1};
    // Apple Id of the game in AppStore.
    std::string AppleStoreId;
    Lumoworks::Framework::LumoPlatformSpecificString AdsApplicationIdentifier;
    std::string latestAppVersion = "0.0.0";
    // The image of the Lumo logo to show it on loading scene.
    engine::SpriteRef LogoSprite;
    // The image of the game developer company to show on loading scene.
    engine::SpriteRef CompanySprite;
    // Select type of log level.
    Lumoworks::Framework::LumoLogLevel LogLevel = Lumoworks::Framework::LumoLogLevel::DEBUG;
    engine::TextAssetRef csvFile;

    // A new record read from the resource "LumoFrameworkSettings"; null when there is none.
    static std::shared_ptr<LumoFrameworkSettings> Load();

    // Replaces the reach-level events of AttributionKeys with the document's, in order.
    void SetReachLevelEvents(const Lumoworks::Framework::ReachLevelEventsData& data);

    // Checks the marked members and logs the outcome; true when the record is valid.
    bool Validate() const;

    // Fills ids, keys and event tokens from the "Game Keys" sheet in csvFile. False, changing
    // nothing, when there is no sheet or it is refused.
    bool ParseFromCsv();
    void ParseMediationSettings(const std::vector<Lumoworks::Framework::GameKeysData>& rows);
    void ParseAnalytics(const std::vector<Lumoworks::Framework::GameKeysData>& rows);
    void ParseAdsApplicationId(const std::vector<Lumoworks::Framework::GameKeysData>& rows);

    // String accessors return references into the record: they follow later changes to the field
    // and must not outlive the record. Copy the string to keep a value.
    const std::string& ActiveGameSetup() const { return activeGameSetup; }
    bool HasAdOnGameSceneReload() const { return hasAdOnGameSceneReload; }
    bool HasAdInFirstLevel() const { return hasAdInFirstLevel; }
    bool HasAdOnLevelComplete() const { return hasAdOnLevelComplete; }
    bool HasAdOnMiniGameComplete() const { return hasAdOnMiniGameComplete; }
    bool HasAdOnStepComplete() const { return hasAdOnStepComplete; }
    bool IsOptimizationEnabled() const { return isOptimizationEnabled; }
    int QualityUpdateInterval() const { return qualityUpdateInterval; }
    int LowFPSThreshold() const { return lowFPSThreshold; }
    int LowFPSFramesToIgnoreAtStart() const { return lowFPSFramesToIgnoreAtStart; }
    bool CanPlayWithNoInternet() const { return canPlayWithNoInternet; }
    int LevelsBeforeNoInternetPopup() const { return levelsBeforeNoInternetPopup; }
    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const {
        return delayBetweenRewardedVideoAndInterstitial;
    }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    // Returned as a copy, so the caller's value stays as it was when the settings change later.
    Lumoworks::Framework::AttributionWatchDetails AttributionWatch() const {
        return attributionWatch;
    }
    bool ShouldShowTracking() const { return shouldShowTrackingNew; }
    bool IsAppTrackingStartsNative() const { return isAppTrackingStartsNativeNew; }
    const std::string& AppTrackingOkButton() const { return appTrackingOkButton; }
    const std::string& AppTrackingTermsButton() const { return appTrackingTermsButton; }
    bool IsNotificationEnabled() const { return isNotificationEnabled; }
    const std::string& AppleStoreIdForRating() const { return appleStoreIdForRating; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    const std::string& LatestAppVersion() const { return latestAppVersion; }

    // Fixed values: they read no field.
    engine::Color LoadingScreenBackground() const { return {0.14f, 0.13f, 0.13f, 1}; }
    // Setting LogoSprite does not change this answer.
    bool ShowLogo() const { return false; }
};
