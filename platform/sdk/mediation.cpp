/*
 * Simulates an ad SDK whose results come from the script and whose delays run through the
 * scheduler. Initialising must finish before plug-ins register, and a unit needs its plug-in
 * before a request can fill. Each load settles its outcome at request time and reports it later; a
 * successful fullscreen load makes the unit ready, and showing or expiry uses that up. Delayed
 * callbacks carry a generation number and do nothing once the unit has moved on. Unit state
 * belongs to the main thread, while impressions go to listeners on a background thread under a
 * mutex.
 */
#include "sdk/mediation.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/rng.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

using nlohmann::json;

constexpr const char* kSdk = "mediation";
constexpr const char* kNotInitialized = "Adapter not initialized";
constexpr const char* kNotReady = "Ad not ready";
constexpr const char* kFailedToPlay = "Ad failed to play";

enum class Kind { Banner, Interstitial, Rewarded };

// What a show will report. Dismissed and NoReward differ only for rewarded videos, Unreported
// skips the shown event and its impression, and Never raises no event at all.
enum class ShowOutcome { Dismissed, NoReward, FailedToPlay, Unreported, Never };

// The unit's own value under "units", else the section's, else the default.
template <class T>
T UnitValue(const std::string& adUnitId, const std::string& key, T defaultValue) {
    const json& section = Script::Section(kSdk);
    auto units = section.find("units");
    if (units != section.end() && units->is_object()) {
        auto unit = units->find(adUnitId);
        // The lookup falls through key by key: a unit that sets only "fillRate" still takes
        // "loadLatency" from the section.
        if (unit != units->end() && unit->is_object() && unit->contains(key))
            return Script::ValueIn(*unit, fmt::format("{}.units.{}", kSdk, adUnitId), key,
                                   std::move(defaultValue));
    }
    return Script::Value(kSdk, key, defaultValue);
}

// The n-th entry of the unit's scripted list, when there is one.
std::optional<std::string> ScriptedEntry(const std::string& adUnitId, const std::string& key,
                                         int n) {
    const json list = UnitValue(adUnitId, key, json::array());
    // The index counts from 0. With "loads" set to ["fail", "fill"], requests 0 and 1 use the list
    // and request 2 gets nothing, so the caller falls back to its general setting. An entry that
    // is not a string also gives nothing, but still takes up its position.
    if (!list.is_array() || n >= static_cast<int>(list.size()) || !list[n].is_string())
        return std::nullopt;
    return list[n].get<std::string>();
}

ShowOutcome ParseOutcome(const std::string& text) {
    if (text == "noReward") return ShowOutcome::NoReward;
    if (text == "failedToPlay") return ShowOutcome::FailedToPlay;
    if (text == "unreported") return ShowOutcome::Unreported;
    if (text == "never") return ShowOutcome::Never;
    // Unknown text is warned about and then treated like "dismissed", so a misspelt outcome still
    // produces a complete show.
    if (text != "dismissed")
        engine::Log::Warning("mediation: unknown show outcome \"" + text + "\"; dismissed");
    return ShowOutcome::Dismissed;
}

const char* FormatName(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            return "Banner";
        case Kind::Interstitial:
            return "Fullscreen";
        case Kind::Rewarded:
            return "Rewarded Video";
    }
    return "";
}

struct Unit {
    // Requests and shows made so far; the value before each increment is the index into "loads" or
    // "shows".
    int requests = 0;
    int shows = 0;
    long generation = 0;  // the load in flight or loaded; later answers of older ones are dropped
    bool loading = false;
    bool ready = false;
    // Banners only.
    bool exists = false;
    bool visible = false;
    bool autoRefresh = true;
};

class MediationStandIn final : public Mediation {
  public:
    MediationConfiguration ManagerConfiguration() override {
        MediationConfiguration configuration;
        // Kept in a named variable because items() only refers to the object it walks, which must
        // outlive the loop.
        const json networks = Script::Value(kSdk, "networks", json::object());
        if (!networks.is_object()) return configuration;
        for (const auto& [name, settings] : networks.items()) {
            MediatedNetwork network{name, {}};
            // Settings that are not strings are skipped without a warning, and a network whose
            // settings are not an object is still listed, with an empty configuration. The ad unit
            // id is left empty for the caller to fill in.
            if (settings.is_object())
                for (const auto& [key, value] : settings.items())
                    if (value.is_string()) network.configuration[key] = value.get<std::string>();
            configuration.mediatedNetworks.push_back(std::move(network));
        }
        return configuration;
    }

    void InitializeSdk(const MediationConfiguration& configuration) override {
        json networks = json::object();
        for (const auto& network : configuration.mediatedNetworks) {
            // Only the key names are copied, which keeps the adapters' ids and keys out of the
            // record. If two networks share a name, the later one replaces the earlier in the
            // recorded object.
            json keys = json::array();
            for (const auto& entry : network.configuration)
                keys.push_back(entry.first);
            networks[network.name] = keys;
        }
        Record::Write(kSdk, "InitializeSdk",
                      {{"adUnitId", configuration.adUnitId}, {"networks", networks}});
        // Repeated calls are recorded but start nothing, so the initialised event is raised at
        // most once. The flag is set before the "initializes" check, so after a scripted refusal
        // later calls stop here too.
        if (initializing_ || initialized_) return;
        initializing_ = true;
        if (!Script::Value(kSdk, "initializes", true)) return;
        Scheduler::After(Script::Value(kSdk, "initDelay", 0.5), [this] {
            // Set before the event, so a handler of OnSdkInitialized can call LoadPlugins at once
            // and have it take effect.
            initialized_ = true;
            Record::Write(kSdk, "Initialized");
            OnSdkInitialized.Invoke();
        });
    }

    void LoadPlugins(const std::vector<std::string>& bannerAdUnitIds,
                     const std::vector<std::string>& interstitialAdUnitIds,
                     const std::vector<std::string>& rewardedVideoAdUnitIds) override {
        Record::Write(kSdk, "LoadPlugins",
                      {{"banner", bannerAdUnitIds},
                       {"interstitial", interstitialAdUnitIds},
                       {"rewarded", rewardedVideoAdUnitIds}});
        // A call before initialisation is recorded and then dropped, not queued. With the default
        // delay, plug-ins loaded right after InitializeSdk are lost; the caller has to wait for
        // OnSdkInitialized about 0.5 seconds later.
        if (!initialized_) return;
        // Calls add up: ids from earlier calls stay registered, and repeated ids change nothing.
        // Each kind has its own set, so an id registered as a banner does not serve interstitials.
        plugins_[Kind::Banner].insert(bannerAdUnitIds.begin(), bannerAdUnitIds.end());
        plugins_[Kind::Interstitial].insert(interstitialAdUnitIds.begin(),
                                            interstitialAdUnitIds.end());
        plugins_[Kind::Rewarded].insert(rewardedVideoAdUnitIds.begin(),
                                        rewardedVideoAdUnitIds.end());
    }

    bool ShouldShowConsentDialog() override {
        // Either decision, grant or revoke, ends the need for the dialog. Asking does not count as
        // deciding, so repeated questions give the same answer until one of the two is called.
        const bool answer = !consentDecided_ && Script::Value(kSdk, "consentDialog", false);
        Record::Write(kSdk, "ShouldShowConsentDialog", {{"answer", answer}});
        return answer;
    }

    std::optional<bool> IsGdprApplicable() override {
        // Reads the raw section because there are three results: true or false when the value is a
        // boolean, and nothing when it is missing or null. A value of another type is passed to
        // Script::Refuse and also leaves the answer empty.
        const json& section = Script::Section(kSdk);
        auto it = section.find("gdprApplies");
        std::optional<bool> answer;
        if (it != section.end() && it->is_boolean())
            answer = it->get<bool>();
        else if (it != section.end() && !it->is_null())
            Script::Refuse(kSdk, "gdprApplies", *it);
        Record::Write(kSdk, "IsGdprApplicable",
                      {{"answer", answer ? json(*answer) : json(nullptr)}});
        return answer;
    }

    void GrantConsent() override {
        consentDecided_ = true;
        Record::Write(kSdk, "GrantConsent");
    }

    void RevokeConsent() override {
        consentDecided_ = true;
        Record::Write(kSdk, "RevokeConsent");
    }

    void RequestBanner(const std::string& adUnitId, BannerPosition position, AdSize maxSize,
                       const std::string& keywords, const std::string& userDataKeywords) override {
        Record::Write(
            kSdk, "RequestBanner",
            {{"adUnitId", adUnitId},
             {"position", position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter"},
             {"width", maxSize.width},
             {"height", maxSize.height},
             {"keywords", keywords},
             {"userDataKeywords", userDataKeywords}});
        // Creates the unit on first use and otherwise reuses it, so a repeated request makes a
        // hidden banner visible and turns its automatic refresh back on.
        Unit& banner = units_[Kind::Banner][adUnitId];
        banner.exists = true;
        banner.visible = true;
        banner.autoRefresh = true;
        LoadBanner(adUnitId);
    }

    void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                       const std::string& userDataKeywords) override {
        Record::Write(kSdk, "RefreshBanner",
                      {{"adUnitId", adUnitId},
                       {"keywords", keywords},
                       {"userDataKeywords", userDataKeywords}});
        Unit* banner = Find(Kind::Banner, adUnitId);
        // A destroyed banner still has its entry, so the flag has to be checked as well as the
        // pointer. Unlike RequestBanner, a refresh leaves visibility and automatic refresh as they
        // were.
        if (!banner || !banner->exists) {
            engine::Log::Warning("mediation: no banner view to refresh for " + adUnitId);
            return;
        }
        LoadBanner(adUnitId);
    }

    void SetBannerAutoRefresh(const std::string& adUnitId, bool enabled) override {
        Record::Write(kSdk, "SetBannerAutoRefresh", {{"adUnitId", adUnitId}, {"enabled", enabled}});
        // Has no effect before the first RequestBanner, since there is no unit yet, and
        // RequestBanner switches refresh on again. Turn it off after requesting.
        if (Unit* banner = Find(Kind::Banner, adUnitId)) banner->autoRefresh = enabled;
    }

    void ShowBanner(const std::string& adUnitId) override {
        Record::Write(kSdk, "ShowBanner", {{"adUnitId", adUnitId}});
        // Only changes the flag: no load starts and no impression is counted here. The next load
        // or refresh check sees the new value.
        if (Unit* banner = Find(Kind::Banner, adUnitId); banner && banner->exists)
            banner->visible = true;
    }

    void HideBanner(const std::string& adUnitId) override {
        Record::Write(kSdk, "HideBanner", {{"adUnitId", adUnitId}});
        if (Unit* banner = Find(Kind::Banner, adUnitId)) banner->visible = false;
    }

    void DestroyBanner(const std::string& adUnitId) override {
        Record::Write(kSdk, "DestroyBanner", {{"adUnitId", adUnitId}});
        if (Unit* banner = Find(Kind::Banner, adUnitId)) {
            banner->exists = false;
            banner->visible = false;
            banner->loading = false;
            // A fresh number makes the pending load and refresh callbacks of this view stale. The
            // exists flag alone would not do: if the banner were requested again before they ran,
            // they would find it existing and act on the new view.
            banner->generation = ++generations_;
        }
    }

    void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                             const std::string& userDataKeywords) override {
        Record::Write(kSdk, "RequestInterstitial",
                      {{"adUnitId", adUnitId},
                       {"keywords", keywords},
                       {"userDataKeywords", userDataKeywords}});
        RequestFullscreen(Kind::Interstitial, adUnitId);
    }

    bool IsInterstitialReady(const std::string& adUnitId) override {
        const Unit* unit = Find(Kind::Interstitial, adUnitId);
        // A pure query: Find does not create the unit, so an id that was never requested is simply
        // not ready.
        const bool ready = unit && unit->ready;
        Record::Write(kSdk, "IsInterstitialReady", {{"adUnitId", adUnitId}, {"ready", ready}});
        return ready;
    }

    void ShowInterstitial(const std::string& adUnitId) override {
        Record::Write(kSdk, "ShowInterstitial", {{"adUnitId", adUnitId}});
        ShowFullscreen(Kind::Interstitial, adUnitId);
    }

    void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords,
                              const std::string& userDataKeywords, double latitude,
                              double longitude, const std::string& customerId) override {
        Record::Write(kSdk, "RequestRewardedVideo",
                      {{"adUnitId", adUnitId},
                       {"keywords", keywords},
                       {"userDataKeywords", userDataKeywords},
                       {"latitude", latitude},
                       {"longitude", longitude},
                       {"customerId", customerId}});
        RequestFullscreen(Kind::Rewarded, adUnitId);
    }

    void ShowRewardedVideo(const std::string& adUnitId) override {
        Record::Write(kSdk, "ShowRewardedVideo", {{"adUnitId", adUnitId}});
        ShowFullscreen(Kind::Rewarded, adUnitId);
    }

    int AddImpressionListener(ImpressionListener listener) override {
        std::lock_guard<std::mutex> lock(listenersMutex_);
        // Ids start at 1 and are not reused, so removing an old id again cannot hit a newer
        // listener.
        const int id = ++nextListenerId_;
        impressionListeners_.emplace_back(id, std::move(listener));
        return id;
    }

    void RemoveImpressionListener(int id) override {
        std::lock_guard<std::mutex> lock(listenersMutex_);
        std::erase_if(impressionListeners_, [id](const auto& entry) { return entry.first == id; });
    }

  private:
    // Returns null for a unit that was never requested. Only the request paths create units; the
    // others go through here so that a stray id leaves no entry behind.
    Unit* Find(Kind kind, const std::string& adUnitId) {
        auto& units = units_[kind];
        auto it = units.find(adUnitId);
        return it == units.end() ? nullptr : &it->second;
    }

    Rng& rng() {
        // Built on first use, so a run whose loads are all scripted or refused never creates the
        // generator.
        if (!rng_) rng_.emplace(kSdk);
        return *rng_;
    }

    // Empty when the request fills; else the error.
    std::string LoadError(Kind kind, const std::string& adUnitId, int request) {
        // Checked before the script and the generator, so a refused request draws no random
        // number. The caller has already advanced the request counter, however, so it does use up
        // an entry of "loads".
        if (!initialized_ || !plugins_[kind].count(adUnitId)) return kNotInitialized;
        const std::optional<std::string> scripted = ScriptedEntry(adUnitId, "loads", request);
        // Any scripted text other than "fail" counts as a fill. The generator is consulted only
        // when no entry covers this request, so adding entries to "loads" also shifts which later
        // requests get which draw.
        const bool fills =
            scripted ? *scripted != "fail" : rng().Chance(UnitValue(adUnitId, "fillRate", 1.0));
        return fills ? "" : UnitValue<std::string>(adUnitId, "loadError", "No fill");
    }

    ShowOutcome NextShowOutcome(const std::string& adUnitId, int show) {
        const std::optional<std::string> scripted = ScriptedEntry(adUnitId, "shows", show);
        return ParseOutcome(scripted ? *scripted
                                     : UnitValue<std::string>(adUnitId, "show", "dismissed"));
    }

    void LoadBanner(const std::string& adUnitId) {
        Unit& banner = units_[Kind::Banner][adUnitId];
        // Numbers come from one counter shared by all units and kinds, so no two loads have the
        // same one. Unlike a fullscreen request, a banner load is not refused while another is
        // pending: it takes over, and the older answer is dropped.
        const long generation = ++generations_;
        banner.generation = generation;
        banner.loading = true;
        // The result is fixed now and only reported after the delay. A request made just before
        // initialisation completes therefore still fails, even though the SDK is ready when the
        // answer arrives.
        const std::string error = LoadError(Kind::Banner, adUnitId, banner.requests++);
        Scheduler::After(UnitValue(adUnitId, "loadLatency", 1.0), [this, adUnitId, generation,
                                                                   error] {
            Unit* banner = Find(Kind::Banner, adUnitId);
            // Three ways to be out of date: no unit, a newer load or a destroy since then, or no
            // view.
            if (!banner || banner->generation != generation || !banner->exists) return;
            banner->loading = false;
            if (error.empty()) {
                const float height = UnitValue(adUnitId, "bannerHeight", 50.0f);
                Record::Write(kSdk, "BannerLoaded", {{"adUnitId", adUnitId}, {"height", height}});
                // A hidden banner loads and raises its event but earns no impression.
                if (banner->visible) Impression(Kind::Banner, adUnitId);
                OnBannerLoaded.Invoke(adUnitId, height);
            } else {
                Record::Write(kSdk, "BannerFailed", {{"adUnitId", adUnitId}, {"error", error}});
                OnBannerFailed.Invoke(adUnitId, error);
            }
            // Passes the generation of this load, not the unit's current one. If a handler above
            // destroyed or reloaded the banner, the numbers differ and this refresh chain ends at
            // its next check. A failed load continues the chain as well, so it is retried after
            // one period.
            ScheduleBannerRefresh(adUnitId, generation);
        });
    }

    // While the view lives, a visible banner with its refresh on loads again every period.
    void ScheduleBannerRefresh(const std::string& adUnitId, long generation) {
        const double period = UnitValue(adUnitId, "bannerRefresh", 30.0);
        // Ends the chain for this load. Another load of the banner reads the setting afresh.
        if (period <= 0) return;
        Scheduler::After(period, [this, adUnitId, generation] {
            Unit* banner = Find(Kind::Banner, adUnitId);
            if (!banner || banner->generation != generation || !banner->exists) return;
            // With the default times, a banner requested at 0 loads at 1, starts its refresh at 31
            // and finishes it at 32. If it is hidden at 31, the check repeats at 61 under the same
            // generation; showing it in between does not bring the reload forward.
            if (banner->visible && banner->autoRefresh)
                LoadBanner(adUnitId);
            else
                ScheduleBannerRefresh(adUnitId, generation);
        });
    }

    void RequestFullscreen(Kind kind, const std::string& adUnitId) {
        Unit& unit = units_[kind][adUnitId];
        // A second request during a load joins the first: it uses no "loads" entry and gets no
        // event of its own.
        if (unit.loading) return;
        // An ad that is already loaded is announced again instead of being replaced, and its
        // expiry time does not start over. The generation and ready checks drop the announcement
        // if the ad is shown or expires first.
        if (unit.ready) {
            const long generation = unit.generation;
            Scheduler::After(0, [this, kind, adUnitId, generation] {
                Unit* unit = Find(kind, adUnitId);
                if (unit && unit->generation == generation && unit->ready) Loaded(kind, adUnitId);
            });
            return;
        }
        const long generation = ++generations_;
        unit.generation = generation;
        unit.loading = true;
        const std::string error = LoadError(kind, adUnitId, unit.requests++);
        Scheduler::After(
            UnitValue(adUnitId, "loadLatency", 1.0), [this, kind, adUnitId, generation, error] {
                Unit* unit = Find(kind, adUnitId);
                if (!unit || unit->generation != generation) return;
                // Cleared before the failure event, because a handler that requests again straight
                // away would otherwise be turned back by the loading check.
                unit->loading = false;
                if (!error.empty()) {
                    LoadFailed(kind, adUnitId, error);
                    return;
                }
                // Set before the loaded event so that a handler can show the ad immediately. Doing
                // so changes the generation, which turns the expiry timer started below into a
                // no-op.
                unit->ready = true;
                Loaded(kind, adUnitId);
                Scheduler::After(UnitValue(adUnitId, "expireAfter", 14400.0),
                                 [this, kind, adUnitId, generation] {
                                     Unit* unit = Find(kind, adUnitId);
                                     // The generation tells a newer load from this one, and the
                                     // ready flag tells whether this ad is still waiting. Both
                                     // must hold before it expires.
                                     if (!unit || unit->generation != generation || !unit->ready)
                                         return;
                                     unit->ready = false;
                                     Expired(kind, adUnitId);
                                 });
            });
    }

    void ShowFullscreen(Kind kind, const std::string& adUnitId) {
        Unit* unit = Find(kind, adUnitId);
        if (!unit || !unit->ready) {
            // The failure is sent through the scheduler like the other results, so callers handle
            // it in their event handler and not as part of the call.
            Scheduler::After(0,
                             [this, kind, adUnitId] { FailedToShow(kind, adUnitId, kNotReady); });
            return;
        }
        // The ad is used up before its outcome is known, so even a show that fails to play needs a
        // new request. The new generation cancels the expiry timer and any repeated loaded event,
        // and a new load may start while this ad is still on screen.
        unit->ready = false;
        unit->generation = ++generations_;
        const ShowOutcome outcome = NextShowOutcome(adUnitId, unit->shows++);
        const double duration = UnitValue(adUnitId, "showDuration", 2.0);
        switch (outcome) {
            case ShowOutcome::Dismissed:
            case ShowOutcome::NoReward: {
                // For an interstitial this flag makes no difference, because the callback also
                // checks the kind.
                const bool rewards = outcome == ShowOutcome::Dismissed;
                Scheduler::After(0, [this, kind, adUnitId] { Shown(kind, adUnitId); });
                Scheduler::After(duration, [this, kind, adUnitId, rewards] {
                    // The reward comes before the close, so a handler of the closed event can
                    // already tell whether the reward was earned.
                    if (kind == Kind::Rewarded && rewards) Rewarded(adUnitId);
                    Closed(kind, adUnitId);
                });
                break;
            }
            case ShowOutcome::FailedToPlay:
                Scheduler::After(
                    0, [this, kind, adUnitId] { FailedToShow(kind, adUnitId, kFailedToPlay); });
                break;
            case ShowOutcome::Unreported:
                Scheduler::After(duration, [this, kind, adUnitId] { Closed(kind, adUnitId); });
                break;
            // Nothing is scheduled, so the caller hears no more of this show. The ad is used up
            // all the same, and the unit can be requested again.
            case ShowOutcome::Never:
                break;
        }
    }

    // Handles the fullscreen kinds only: whatever is not an interstitial is treated as a rewarded
    // video, so a banner must not be passed. The other reporting helpers below split the same way.
    void Loaded(Kind kind, const std::string& adUnitId) {
        if (kind == Kind::Interstitial) {
            Record::Write(kSdk, "InterstitialLoaded", {{"adUnitId", adUnitId}});
            OnInterstitialLoaded.Invoke(adUnitId);
        } else {
            Record::Write(kSdk, "RewardedVideoLoaded", {{"adUnitId", adUnitId}});
            OnRewardedVideoLoaded.Invoke(adUnitId);
        }
    }

    void LoadFailed(Kind kind, const std::string& adUnitId, const std::string& error) {
        const json fields = {{"adUnitId", adUnitId}, {"error", error}};
        if (kind == Kind::Interstitial) {
            Record::Write(kSdk, "InterstitialFailed", fields);
            OnInterstitialFailed.Invoke(adUnitId, error);
        } else {
            Record::Write(kSdk, "RewardedVideoFailed", fields);
            OnRewardedVideoFailed.Invoke(adUnitId, error);
        }
    }

    // The interstitial has no failed-to-play event: its failed event stands for it.
    void FailedToShow(Kind kind, const std::string& adUnitId, const std::string& error) {
        if (kind == Kind::Interstitial) {
            // Reuses the load failure path, so listeners can tell a failed show from a failed load
            // only by the error text, such as "Ad not ready".
            LoadFailed(kind, adUnitId, error);
            return;
        }
        Record::Write(kSdk, "RewardedVideoFailedToPlay",
                      {{"adUnitId", adUnitId}, {"error", error}});
        OnRewardedVideoFailedToPlay.Invoke(adUnitId, error);
    }

    void Expired(Kind kind, const std::string& adUnitId) {
        if (kind == Kind::Interstitial) {
            Record::Write(kSdk, "InterstitialExpired", {{"adUnitId", adUnitId}});
            OnInterstitialExpired.Invoke(adUnitId);
        } else {
            Record::Write(kSdk, "RewardedVideoExpired", {{"adUnitId", adUnitId}});
            OnRewardedVideoExpired.Invoke(adUnitId);
        }
    }

    void Shown(Kind kind, const std::string& adUnitId) {
        if (kind == Kind::Interstitial) {
            Record::Write(kSdk, "InterstitialShown", {{"adUnitId", adUnitId}});
            // The impression is queued before the shown event, but it runs on another thread, so
            // listeners must not rely on which of the two arrives first.
            Impression(kind, adUnitId);
            OnInterstitialShown.Invoke(adUnitId);
        } else {
            Record::Write(kSdk, "RewardedVideoShown", {{"adUnitId", adUnitId}});
            Impression(kind, adUnitId);
            OnRewardedVideoShown.Invoke(adUnitId);
        }
    }

    void Rewarded(const std::string& adUnitId) {
        Record::Write(kSdk, "RewardedVideoReceivedReward", {{"adUnitId", adUnitId}});
        OnRewardedVideoReceivedReward.Invoke(adUnitId, "Reward", 1.0f);
    }

    void Closed(Kind kind, const std::string& adUnitId) {
        if (kind == Kind::Interstitial) {
            Record::Write(kSdk, "InterstitialDismissed", {{"adUnitId", adUnitId}});
            OnInterstitialDismissed.Invoke(adUnitId);
        } else {
            Record::Write(kSdk, "RewardedVideoClosed", {{"adUnitId", adUnitId}});
            OnRewardedVideoClosed.Invoke(adUnitId);
        }
    }

    // The impression's JSON goes to the listeners on the background thread.
    void Impression(Kind kind, const std::string& adUnitId) {
        // Everything that depends on the script, the application or the impression counter is read
        // here, on the caller's thread. The background task receives finished copies and shares
        // only the listener list, which is why the counter needs no lock.
        const double revenue = UnitValue(adUnitId, "revenue", 0.01);
        const json impression = {{"adunit_id", adUnitId},
                                 {"adunit_name", adUnitId},
                                 {"adunit_format", FormatName(kind)},
                                 {"app_version", engine::Application::version()},
                                 {"id", fmt::format("impression-{}", ++impressions_)},
                                 {"currency", "USD"},
                                 {"publisher_revenue", revenue},
                                 {"network_name", "LocalNetwork"},
                                 {"network_placement_id", adUnitId},
                                 {"adgroup_id", "local"},
                                 {"adgroup_name", "Local"},
                                 {"adgroup_type", "network"},
                                 {"adgroup_priority", "1"},
                                 {"country", "US"},
                                 {"precision", "estimated"}};
        const std::string text = impression.dump();
        const std::string format = FormatName(kind);
        Scheduler::InBackground([this, adUnitId, text, format, revenue] {
            Record::Write(kSdk, "Impression",
                          {{"adUnitId", adUnitId}, {"format", format}, {"revenue", revenue}});
            std::vector<std::pair<int, ImpressionListener>> listeners;
            {
                std::lock_guard<std::mutex> lock(listenersMutex_);
                // Copied under the lock and called after it is released, so a listener may add or
                // remove listeners without deadlock. One removed after the copy was taken can
                // still receive this impression.
                listeners = impressionListeners_;
            }
            for (const auto& entry : listeners)
                if (entry.second) entry.second(adUnitId, text);
        });
    }

    bool initializing_ = false;
    bool initialized_ = false;
    bool consentDecided_ = false;
    // Ids whose plug-ins are loaded, per kind; LoadError refuses ids that are not in here.
    std::map<Kind, std::set<std::string>> plugins_;
    std::map<Kind, std::map<std::string, Unit>> units_;
    long generations_ = 0;
    long impressions_ = 0;
    std::optional<Rng> rng_;

    // Guards the listener list and the id counter, the members that other threads may touch.
    std::mutex listenersMutex_;
    std::vector<std::pair<int, ImpressionListener>> impressionListeners_;
    int nextListenerId_ = 0;
};

using Slot = StandInSlot<Mediation, MediationStandIn>;

}  // namespace

Mediation& Mediation::Get() {
    return Slot::Get();
}

void Mediation::Use(Mediation* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
