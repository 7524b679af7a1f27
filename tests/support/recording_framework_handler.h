/*
 * Stands behind the LumoFramework facade for as long as the object lives. Events and requests to
 * show an ad arrive as overrides and add one line of text each to a list, in the order they came,
 * while questions about settings and availability leave no entry. The public fields steer the
 * answers, so a test sets them before the code it exercises runs.
 */
#pragma once
// A framework handler for tests: records every call the facade forwards, answers rewarded videos
// with a set result and holds interstitial completions until the test releases them.

#include <functional>
#include <string>
#include <vector>

#include "framework/lumo_framework.h"

namespace testsupport {

class RecordingFrameworkHandler : public Lumoworks::Framework::ILumoFrameworkHandler {
  public:
    RecordingFrameworkHandler() { LumoFramework::SetHandler(this); }
    // Clears whichever handler is set, so keep only one of these alive at a time.
    ~RecordingFrameworkHandler() override { LumoFramework::SetHandler(nullptr); }

    LumoFrameworkSettings& FrameworkSettings() override { return settings; }
    void OnGameStarted(int index, const std::string& id, const std::string& status) override {
        calls.push_back("started " + std::to_string(index) + " " + id + " " + status);
    }
    void OnGamePlayed(int index, const std::string& id, bool won, const std::string& status,
                      bool canShowAd) override {
        // For example index 2, id "a", won, status "ok" and no ad gives "played 2 a 1 ok noad".
        calls.push_back("played " + std::to_string(index) + " " + id + " " + (won ? "1" : "0") +
                        " " + status + " " + (canShowAd ? "ad" : "noad"));
    }
    void ShowInterstitial(const std::string& placement, std::function<void()> done) override {
        calls.push_back("interstitial " + placement);
        if (holdInterstitials)
            pendingInterstitials.push_back(std::move(done));
        else if (done)
            done();
    }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        calls.push_back("rewarded " + placement);
        if (done) done(rewardedResult);
    }
    // One flag serves both questions: when false, no video is on offer and a video shown anyway
    // ends without a reward.
    bool HasRewardedVideo() override { return rewardedResult; }
    bool HasInterstitial() override { return holdInterstitials; }

    // Runs the held interstitial completions.
    void CloseInterstitials() {
        // The list is taken out first, so a completion that asks for another interstitial adds to
        // the emptied member, not to the list being walked. That one waits for the next call.
        auto pending = std::move(pendingInterstitials);
        pendingInterstitials.clear();
        for (auto& done : pending)
            if (done) done();
    }

    LumoFrameworkSettings settings;
    std::vector<std::string> calls;
    bool rewardedResult = true;
    bool holdInterstitials = false;
    std::vector<std::function<void()>> pendingInterstitials;
};

}  // namespace testsupport
