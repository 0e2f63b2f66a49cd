#pragma once

#include "ads/bidding/ads_config.h"
#include "ads/vocabulary/ad_info.h"
#include "ads/vocabulary/ad_types.h"
#include "engine/core/routine.h"

namespace Kavento::Faceton {

/// What the bidding server is told before a load. The counts, the impression and the reply are those of one kind.
struct BidRequest {
  std::string Uid;
  AdType Type = AdType::Interstitial;
  OptionalAdInfo PrevAdInfo;
  /// What the mediation SDKs have loaded now.
  OptionalAdInfo MediatorAdInfo;
  int SessionCount = 0;
  int TotalCount = 0;
  std::optional<std::string> UserSource;
  AdsConfig PrevAdsConfig;

  /// Optional observers: the request as JSON, and the reply's body or the text of the failure.
  Action<const std::string&> OnAdRequest;
  Action<const std::string&> OnAdResponse;
};

namespace AdsConfigRequester {

inline constexpr double kTimeoutSeconds = 3;

/// Asks the server of ServiceSettings, and always replies: with an empty configuration after any failure, and at once
/// when no server is set.
Routine GetAdsConfig(BidRequest request, Action<AdsConfig> onReply);

}  // namespace AdsConfigRequester
}  // namespace Kavento::Faceton
