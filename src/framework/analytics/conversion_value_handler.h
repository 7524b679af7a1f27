#pragma once
// Persistent counts of the banner, interstitial and rewarded ads seen, and the 0 to 63
// conversion value made from them.

namespace Lumoworks::Framework::Analytics {

class ConversionValueHandler {
  public:
    static constexpr const char* kBannerCountKey = "Framework.Analytics.BannerCountKey";
    static constexpr const char* kInterstitialCountKey = "Framework.Analytics.InterstitialCountKey";
    static constexpr const char* kRewardedCountKey = "Framework.Analytics.RewardedCountKey";

    const float bannerECPM = 1;
    const float interstitialECPM = 20;
    const float rewardedECPM = 30;
    const float generalMultiplier = 0.05f;

    // Each setter writes the preference and saves the store at once.
    int BannerCount() const;
    void SetBannerCount(int count);
    int InterstitialCount() const;
    void SetInterstitialCount(int count);
    int RewardedCount() const;
    void SetRewardedCount(int count);

    // round(0.05 x (banners + 20 x interstitials + 30 x rewarded)), halves to even, clamped to
    // 0..63; also set as the product-analytics user property "conversion_value".
    int CalculateConversionValue();
    // Saves the preference store.
    void ValueUpdated();
    // The iOS ad network's conversion hooks: on iOS they register the app and hand it the
    // conversion value; on any other platform they do nothing.
    void RegisterAppToSkAdNetwork();
    void UpdateConversionValueForSkAdNetwork();
};

}  // namespace Lumoworks::Framework::Analytics
