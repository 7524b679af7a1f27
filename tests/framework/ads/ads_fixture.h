#pragma once
// A fresh world per test with the ad service's collaborators: the settings, an analytics service
// that records the ad hooks, the rating service, the three mediation units and the service over
// the ad-mediation stand-in; the framework logger's lines by tag; the virtual clock by seconds.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/ads/mediation_banner.h"
#include "framework/ads/mediation_handler.h"
#include "framework/ads/mediation_interstitial.h"
#include "framework/ads/mediation_rewarded.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/engagement/rating_service.h"
#include "framework/lumo_log.h"
#include "sdk/record.h"
#include "sdk/script.h"
#include "support/world_fixture.h"

namespace adstest {

// Records the ad hooks as "Name(args)" texts; the impression data with the thread it came on.
class RecordingAnalytics : public Lumoworks::Framework::Analytics::LumoAnalytics {
  public:
    void OnImpressionTrackedEvent(const std::string& payload) override {
        std::lock_guard<std::mutex> lock(mutex);
        impressions.emplace_back(payload, std::this_thread::get_id());
    }
    void OnBannerRefresh(bool isPlain) override { Add("OnBannerRefresh", isPlain); }
    void OnInterstitialShown(const std::string& placement, bool isPlain) override {
        Add("OnInterstitialShown(" + placement + ")", isPlain);
    }
    void OnRewardedShown(const std::string& placement) override {
        calls.push_back("OnRewardedShown(" + placement + ")");
    }
    void OnRewardedComplete(const std::string& placement, bool isPlain) override {
        Add("OnRewardedComplete(" + placement + ")", isPlain);
    }

    std::vector<std::string> calls;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> impressions;

  private:
    void Add(const std::string& call, bool isPlain) {
        calls.push_back(call + (isPlain ? " plain" : " not plain"));
    }
};

class AdsTest : public testsupport::WorldTest {
  protected:
    using AdUnitDetails = Lumoworks::Framework::AdUnitDetails;

    void SetUp() override {
        WorldTest::SetUp();
        token = Lumoworks::Framework::LumoLog::OnLog.Subscribe(
            [this](std::string tag, std::string message) {
                lines.emplace_back(std::move(tag), std::move(message));
            });
        rating->Construct(settings);
        rating->Initialize();
    }
    void TearDown() override {
        DropService();
        Lumoworks::Framework::LumoLog::OnLog.Unsubscribe(token);
        WorldTest::TearDown();
    }

    static Lumoworks::Framework::LumoPlatformSpecificString Id(const std::string& id) {
        return {id, id};
    }
    static AdUnitDetails Ids(const std::string& banner = "banner",
                             const std::string& interstitial = "inter",
                             const std::string& rewarded = "reward") {
        return {Id(banner), Id(interstitial), Id(rewarded)};
    }

    // The units for the ids (none for an empty id) and the service over them.
    void MakeService(const AdUnitDetails& ids = Ids()) {
        using namespace Lumoworks::Framework::Ads;
        if (!ids.BannerAdUnit.Value().empty())
            banner = std::make_shared<MediationBanner>(analytics, ids.BannerAdUnit.Value(), true);
        if (!ids.InterstitialAdUnit.Value().empty())
            interstitial = std::make_shared<MediationInterstitial>(
                analytics, ids.InterstitialAdUnit.Value(), true);
        if (!ids.RewardedVideoAdUnit.Value().empty())
            rewarded = std::make_shared<MediationRewarded>(analytics,
                                                           ids.RewardedVideoAdUnit.Value(), true);
        service = std::make_unique<MediationHandler>(settings, analytics, nullptr, rating, ids,
                                                     banner, interstitial, rewarded);
    }

    // The service and its units hold on to the world's SDK: they go before the world does.
    void DropService() {
        service.reset();
        banner.reset();
        interstitial.reset();
        rewarded.reset();
    }

    // Init, the SDK initialised (0.5 s) and the start-up step completed.
    void StartAds() {
        service->Init([this] { ++initCompleted; });
        RunSeconds(0.6);
    }

    // Runs frames until the unscaled seconds have passed.
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        engine::World::RunUntil(
            [end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    // The messages logged under the tag, in order.
    std::vector<std::string> Messages(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& [lineTag, message] : lines)
            if (lineTag == tag) out.push_back(message);
        return out;
    }
    bool Logged(const std::string& tag, const std::string& message) const {
        for (const auto& m : Messages(tag))
            if (m == message) return true;
        return false;
    }

    // How often the mediation SDK was called so.
    static int SdkCalls(const std::string& call) {
        int n = 0;
        for (const auto& c : sdk::Record::Calls("mediation"))
            if (c == call) ++n;
        return n;
    }

    engine::LogCapture capture;  // keeps the test output quiet
    std::vector<std::pair<std::string, std::string>> lines;

    std::shared_ptr<LumoFrameworkSettings> settings = std::make_shared<LumoFrameworkSettings>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Lumoworks::Framework::RatingService> rating =
        std::make_shared<Lumoworks::Framework::RatingService>();
    std::shared_ptr<Lumoworks::Framework::Ads::MediationBanner> banner;
    std::shared_ptr<Lumoworks::Framework::Ads::MediationInterstitial> interstitial;
    std::shared_ptr<Lumoworks::Framework::Ads::MediationRewarded> rewarded;
    std::unique_ptr<Lumoworks::Framework::Ads::MediationHandler> service;
    int initCompleted = 0;

  private:
    engine::EventToken token = 0;
};

}  // namespace adstest
