#pragma once
// The header-bidding SDK: banner and interstitial bid requests for a bidding slot whose answer
// carries keywords for the ad-mediation SDK's ad request. A request may bid again by itself
// after each answer (its automatic refresh). Answers arrive on the main thread; a request that
// is gone gets none. A world reset puts the stand-in back to its start state.
//
// Script section "bidding":
//   "bidLatency"  (seconds, 0.3)   unscaled time from a load to its answer
//   "slots"       (object, {})     per slot id, any of the keys below for that slot alone
//   "bids"        (array, [])      outcomes of a slot's first bids, in order: "win", "fail"
//   "bidRate"     (0..1, 1)        chance that a later bid is won
//   "keywords"    (text, made up)  the mediation keywords of a won bid (default: a price per
//                                  bid, "hb_pb:0.42,hb_bidder:local")
//   "bidError"    (text, "No bid") the error of a failed bid
// Bids fail with "SDK not initialized" until Initialize was called with an app id.
//
// Record "bidding": "Initialize" {appId: "<set>" or "<missing>", geoLocation, richMediaPolicy,
// testMode, logging} (the id itself is never recorded), "CreateBannerRequest" {slotId, width,
// height}, "CreateInterstitialRequest" {slotId}, "SetAutoRefresh" {slotId, enabled, period},
// "Load" {slotId}, "BidWon" {slotId, keywords}, "BidFailed" {slotId, error}.

#include <functional>
#include <memory>
#include <string>

namespace sdk {

enum class RichMediaPolicy { Default, Mediation };

struct BiddingSetup {
    std::string appId;
    bool geoLocation = false;
    RichMediaPolicy richMediaPolicy = RichMediaPolicy::Default;
    bool testMode = false;
    bool logging = false;
};

struct BidResponse {
    // Keywords for the ad-mediation SDK's request.
    std::string mediationKeywords;
    double price = 0;
};

class BidRequest {
  public:
    using SuccessHandler = std::function<void(const BidResponse& response)>;
    using FailureHandler = std::function<void(const std::string& error)>;

    virtual ~BidRequest() = default;

    virtual void SetSuccessHandler(SuccessHandler handler) = 0;
    virtual void SetFailureHandler(FailureHandler handler) = 0;
    // While on, the request bids again the period (unscaled seconds) after each answer.
    virtual void SetAutoRefresh(bool enabled, double periodSeconds) = 0;
    // Bids; the answer of an earlier load that is still out is dropped.
    virtual void Load() = 0;
};

class HeaderBidding {
  public:
    virtual ~HeaderBidding() = default;

    virtual void Initialize(const BiddingSetup& setup) = 0;
    virtual std::shared_ptr<BidRequest> CreateBannerRequest(int width, int height,
                                                            const std::string& slotId) = 0;
    virtual std::shared_ptr<BidRequest> CreateInterstitialRequest(const std::string& slotId) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static HeaderBidding& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(HeaderBidding* sdk);
};

}  // namespace sdk
