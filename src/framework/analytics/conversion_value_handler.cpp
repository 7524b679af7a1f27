/*
 * Keeps three ad counters in the preference store and folds them into one small number on request.
 * The object caches no counts: getters read the store, setters write it and save through
 * ValueUpdated, so a calculation sees the latest totals. Only the two ad-network methods depend on
 * the platform.
 */
#include "framework/analytics/conversion_value_handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/application.h"
#include "engine/io/prefs.h"
#include "framework/analytics/product_analytics_wrapper.h"
#include "sdk/attribution.h"

namespace Lumoworks::Framework::Analytics {

int ConversionValueHandler::BannerCount() const {
    return engine::PlayerPrefs::GetInt(kBannerCountKey, 0);
}

// Takes the new total, not an increment; a caller that counts one more ad reads the current count
// and passes it back plus one.
void ConversionValueHandler::SetBannerCount(int count) {
    engine::PlayerPrefs::SetInt(kBannerCountKey, count);
    ValueUpdated();
}

int ConversionValueHandler::InterstitialCount() const {
    return engine::PlayerPrefs::GetInt(kInterstitialCountKey, 0);
}

void ConversionValueHandler::SetInterstitialCount(int count) {
    engine::PlayerPrefs::SetInt(kInterstitialCountKey, count);
    ValueUpdated();
}

int ConversionValueHandler::RewardedCount() const {
    return engine::PlayerPrefs::GetInt(kRewardedCountKey, 0);
}

void ConversionValueHandler::SetRewardedCount(int count) {
    engine::PlayerPrefs::SetInt(kRewardedCountKey, count);
    ValueUpdated();
}

int ConversionValueHandler::CalculateConversionValue() {
    const float weighted = bannerECPM * BannerCount() + interstitialECPM * InterstitialCount() +
                           rewardedECPM * RewardedCount();
    // The default rounding mode takes halves to the even neighbour.
    const float rounded = std::nearbyint(generalMultiplier * weighted);
    // Ten banners, two interstitials and one rewarded ad weigh 10 + 40 + 30 = 80, and 0.05 x 80
    // gives 4. A weight of 1300 gives 65 and is cut to 63. Clamping comes before the cast, so a
    // huge total cannot overflow the int.
    const int value = static_cast<int>(std::clamp(rounded, 0.0f, 63.0f));
    ProductAnalyticsWrapper::SetUserProperty("conversion_value", std::to_string(value));
    return value;
}

void ConversionValueHandler::ValueUpdated() {
    engine::PlayerPrefs::Save();
}

namespace {

bool OnIos() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

void ConversionValueHandler::RegisterAppToSkAdNetwork() {
    if (OnIos()) sdk::Attribution::Get().RegisterAppForAdNetworkAttribution();
}

void ConversionValueHandler::UpdateConversionValueForSkAdNetwork() {
    // The value is calculated only on iOS, so on other platforms this call leaves the
    // "conversion_value" user property untouched as well.
    if (OnIos()) sdk::Attribution::Get().UpdateConversionValue(CalculateConversionValue());
}

}  // namespace Lumoworks::Framework::Analytics
