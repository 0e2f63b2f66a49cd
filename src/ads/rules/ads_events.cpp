/*
 * Forwards the events of one AdsEvents to another, so that listeners of the target hear what the
 * source raises. Each line pairs an event with its namesake, and arguments pass in the order
 * owner, source, target.
 */
#include "ads/rules/ads_events.h"

#include "ads/platforms/relay.h"

namespace Kavento::Faceton {

// The target has to live as long as the owner, since events may reach it until then. A new event
// in AdsEvents needs a line here too; without one it still compiles, but stays silent in the
// target.
void AdsEvents::RelayTo(AdsEvents& target, const Object& owner) {
  Relay(owner, OnInited, target.OnInited);
  Relay(owner, OnAdsChanged, target.OnAdsChanged);
  Relay(owner, OnBannerEnableChange, target.OnBannerEnableChange);
  Relay(owner, OnBannerLoaded, target.OnBannerLoaded);
  Relay(owner, OnBannerShown, target.OnBannerShown);
  Relay(owner, OnBannerImpressionTracked, target.OnBannerImpressionTracked);
  Relay(owner, OnInterstitialLoaded, target.OnInterstitialLoaded);
  Relay(owner, OnBeforeInterstitialShow, target.OnBeforeInterstitialShow);
  Relay(owner, OnInterstitialShown, target.OnInterstitialShown);
  Relay(owner, OnInterstitialImpressionTracked, target.OnInterstitialImpressionTracked);
  Relay(owner, OnAfterInterstitialShow, target.OnAfterInterstitialShow);
  Relay(owner, OnInterstitialClosed, target.OnInterstitialClosed);
  Relay(owner, OnInterstitialExpired, target.OnInterstitialExpired);
  Relay(owner, OnRewardedLoaded, target.OnRewardedLoaded);
  Relay(owner, OnBeforeRewardShow, target.OnBeforeRewardShow);
  Relay(owner, OnRewardedShown, target.OnRewardedShown);
  Relay(owner, OnRewardedImpressionTracked, target.OnRewardedImpressionTracked);
  Relay(owner, OnRewardedReward, target.OnRewardedReward);
  Relay(owner, OnAfterRewardShow, target.OnAfterRewardShow);
  Relay(owner, OnRewardedClosed, target.OnRewardedClosed);
  Relay(owner, OnRewardedExpired, target.OnRewardedExpired);
}

}  // namespace Kavento::Faceton
