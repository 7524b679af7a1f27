#pragma once
// Names of the ad SDKs in the ad units' log lines.

namespace Lumoworks::Framework::Ads {

inline constexpr const char* kMediationName = "AdMediation";
inline constexpr const char* kBiddingMediationName = "HeaderBidding+AdMediation";

}  // namespace Lumoworks::Framework::Ads
