#include "sdk/header_bidding.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/rng.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

using nlohmann::json;

constexpr const char* kSdk = "bidding";

// The slot's own value under "slots", else the section's, else the default.
template <class T>
T SlotValue(const std::string& slotId, const std::string& key, T defaultValue) {
    // The lookup is per key: with "bidRate" 0 under slot "a" and 1 in the section, "a" gets 0 and
    // other slots get 1, while "a" still takes its remaining keys from the section.
    const json& section = Script::Section(kSdk);
    auto slots = section.find("slots");
    if (slots != section.end() && slots->is_object()) {
        auto slot = slots->find(slotId);
        if (slot != slots->end() && slot->is_object() && slot->contains(key))
            return Script::ValueIn(*slot, fmt::format("{}.slots.{}", kSdk, slotId), key,
                                   std::move(defaultValue));
    }
    return Script::Value(kSdk, key, defaultValue);
}

class HeaderBiddingStandIn;

// Must be owned by a shared_ptr, as the Create methods arrange: without an owner weak_from_this()
// is empty and a load would get no answer.
class StandInBidRequest final : public BidRequest,
                                public std::enable_shared_from_this<StandInBidRequest> {
  public:
    StandInBidRequest(HeaderBiddingStandIn& sdk, std::string slotId)
        : sdk_(sdk), slotId_(std::move(slotId)) {}

    void SetSuccessHandler(SuccessHandler handler) override { onSuccess_ = std::move(handler); }
    void SetFailureHandler(FailureHandler handler) override { onFailure_ = std::move(handler); }

    void SetAutoRefresh(bool enabled, double periodSeconds) override {
        Record::Write(kSdk, "SetAutoRefresh",
                      {{"slotId", slotId_}, {"enabled", enabled}, {"period", periodSeconds}});
        // A new period applies from the next answer on; a refresh already waiting keeps the time
        // it was scheduled with. Switching on schedules nothing by itself.
        autoRefresh_ = enabled;
        period_ = periodSeconds;
        // Switching off also drops a refresh that is waiting.
        if (!enabled) ++refreshes_;
    }

    void Load() override;

  private:
    void Answer(long generation, const std::optional<BidResponse>& response,
                const std::string& error);

    // Not owned; Load asks it for the next bid, so it has to be alive whenever a load starts.
    HeaderBiddingStandIn& sdk_;
    std::string slotId_;
    SuccessHandler onSuccess_;
    FailureHandler onFailure_;
    bool autoRefresh_ = false;
    double period_ = 0;
    // Raised by each Load. If a second load starts before the first is answered, the count is 2,
    // and the answer carrying 1 is ignored.
    long generation_ = 0;  // of the last load
    // Raised by each switch-off. The flag alone would not do: off and on again during a wait
    // leaves autoRefresh_ true, and only the changed count stops the old refresh.
    long refreshes_ = 0;   // of the refresh switch
};

class HeaderBiddingStandIn final : public HeaderBidding {
  public:
    void Initialize(const BiddingSetup& setup) override {
        Record::Write(
            kSdk, "Initialize",
            {{"appId", setup.appId.empty() ? "<missing>" : "<set>"},
             {"geoLocation", setup.geoLocation},
             {"richMediaPolicy",
              setup.richMediaPolicy == RichMediaPolicy::Mediation ? "Mediation" : "Default"},
             {"testMode", setup.testMode},
             {"logging", setup.logging}});
        initialized_ = !setup.appId.empty();
    }

    std::shared_ptr<BidRequest> CreateBannerRequest(int width, int height,
                                                    const std::string& slotId) override {
        Record::Write(kSdk, "CreateBannerRequest",
                      {{"slotId", slotId}, {"width", width}, {"height", height}});
        return std::make_shared<StandInBidRequest>(*this, slotId);
    }

    std::shared_ptr<BidRequest> CreateInterstitialRequest(const std::string& slotId) override {
        Record::Write(kSdk, "CreateInterstitialRequest", {{"slotId", slotId}});
        return std::make_shared<StandInBidRequest>(*this, slotId);
    }

    // The next bid of the slot: a response, or nothing and the error.
    std::pair<std::optional<BidResponse>, std::string> NextBid(const std::string& slotId) {
        if (!initialized_) return {std::nullopt, "SDK not initialized"};
        // The count belongs to the slot, not the request, so two requests for one slot share its
        // list of outcomes. Bids refused above for a missing initialization use none up.
        const int bid = bids_[slotId]++;
        const json scripted = SlotValue(slotId, "bids", json::array());
        // Any scripted text but "fail" wins; an entry that is not text, or a bid past the end of
        // the list, is decided by bidRate. With ["win", "fail"], bid 0 wins, bid 1 fails and bid 2
        // is drawn.
        const bool won = scripted.is_array() && bid < static_cast<int>(scripted.size()) &&
                                 scripted[bid].is_string()
                             ? scripted[bid].get<std::string>() != "fail"
                             : rng().Chance(SlotValue(slotId, "bidRate", 1.0));
        if (!won) return {std::nullopt, SlotValue<std::string>(slotId, "bidError", "No bid")};
        // A draw of 42 gives the price 0.42 and the default keywords "hb_pb:0.42,hb_bidder:local".
        // The price is drawn even when the script supplies the keywords, which then do not affect
        // it.
        const double price = rng().Range(5, 200) / 100.0;
        const std::string keywords = SlotValue<std::string>(
            slotId, "keywords", fmt::format("hb_pb:{:.2f},hb_bidder:local", price));
        return {BidResponse{keywords, price}, ""};
    }

  private:
    // One generator serves all slots, so the order in which slots bid affects what each of them
    // draws.
    Rng& rng() {
        if (!rng_) rng_.emplace(kSdk);
        return *rng_;
    }

    bool initialized_ = false;
    std::map<std::string, int> bids_;
    std::optional<Rng> rng_;
};

void StandInBidRequest::Load() {
    Record::Write(kSdk, "Load", {{"slotId", slotId_}});
    const long generation = ++generation_;
    // The outcome is taken now, not when the answer is due, so a load that is later superseded has
    // still used up one of the slot's bids.
    auto bid = sdk_.NextBid(slotId_);
    std::weak_ptr<StandInBidRequest> weak = weak_from_this();
    Scheduler::After(SlotValue(slotId_, "bidLatency", 0.3), [weak, generation, bid] {
        if (auto self = weak.lock()) self->Answer(generation, bid.first, bid.second);
    });
}

void StandInBidRequest::Answer(long generation, const std::optional<BidResponse>& response,
                               const std::string& error) {
    if (generation != generation_) return;
    // Planned before the handlers run, so a handler can still cancel it: calling Load changes the
    // generation, and switching the refresh off changes the other count. A period of zero or less
    // plans nothing, which prevents an endless run of immediate reloads.
    if (autoRefresh_ && period_ > 0) {
        std::weak_ptr<StandInBidRequest> weak = weak_from_this();
        const long refreshes = refreshes_;
        Scheduler::After(period_, [weak, generation, refreshes] {
            auto self = weak.lock();
            if (self && self->generation_ == generation && self->refreshes_ == refreshes &&
                self->autoRefresh_)
                self->Load();
        });
    }
    // The handlers may drop the last owner of this request.
    auto keep = shared_from_this();
    if (response) {
        Record::Write(kSdk, "BidWon",
                      {{"slotId", slotId_}, {"keywords", response->mediationKeywords}});
        // The handler is looked up at answer time, so one set after Load but before the answer is
        // still called. The record is written first and does not depend on a handler being set.
        if (onSuccess_) onSuccess_(*response);
    } else {
        Record::Write(kSdk, "BidFailed", {{"slotId", slotId_}, {"error", error}});
        if (onFailure_) onFailure_(error);
    }
}

using Slot = StandInSlot<HeaderBidding, HeaderBiddingStandIn>;

}  // namespace

HeaderBidding& HeaderBidding::Get() {
    return Slot::Get();
}

void HeaderBidding::Use(HeaderBidding* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
