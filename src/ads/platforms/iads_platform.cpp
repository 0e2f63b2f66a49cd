/*
 * Maps an ad kind to references to its own six events, so that code written once can subscribe to
 * or raise either set.
 */
#include "ads/platforms/iads_platform.h"

namespace Kavento::Faceton {

IAdsPlatform::KindEvents IAdsPlatform::EventsOf(AdType type) {
  if (type == AdType::Rewarded) {
    // Filled by position, so the order must match the members of `KindEvents`.
    return {OnRewardedLoaded, OnRewardedLoadFailed, OnRewardedShown, OnRewardedImpressionTracked,
            OnRewardedClosed, OnRewardedExpired};
  }
  return {OnInterstitialLoaded, OnInterstitialLoadFailed, OnInterstitialShown, OnInterstitialImpressionTracked,
          OnInterstitialClosed, OnInterstitialExpired};
}

}  // namespace Kavento::Faceton
