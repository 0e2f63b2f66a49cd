#pragma once

#include <string>

#include "ads/vocabulary/ad_info.h"
#include "engine/core/event.h"

namespace Kavento::Faceton {

/// What the ad controller tells its listeners, and the facade after it. Screens hear signals instead.
struct AdsEvents {
  /// From now on, and for as long as `owner` lives, each of these events raises its namesake in `target`.
  void RelayTo(AdsEvents& target, const Object& owner);

  Event<> OnInited;
  /// Interstitials and the banner were switched on or off.
  Event<bool> OnAdsChanged;

  Event<bool> OnBannerEnableChange;
  Event<AdInfo> OnBannerLoaded;
  Event<AdInfo> OnBannerShown;
  Event<AdInfo> OnBannerImpressionTracked;

  Event<OptionalAdInfo> OnInterstitialLoaded;
  Event<> OnBeforeInterstitialShow;
  Event<OptionalAdInfo> OnInterstitialShown;
  /// With the placement.
  Event<AdInfo, std::string> OnInterstitialImpressionTracked;
  Event<> OnAfterInterstitialShow;
  Event<OptionalAdInfo> OnInterstitialClosed;
  Event<OptionalAdInfo> OnInterstitialExpired;

  Event<OptionalAdInfo> OnRewardedLoaded;
  Event<> OnBeforeRewardShow;
  Event<OptionalAdInfo> OnRewardedShown;
  Event<AdInfo, std::string> OnRewardedImpressionTracked;
  Event<> OnRewardedReward;
  Event<> OnAfterRewardShow;
  Event<OptionalAdInfo> OnRewardedClosed;
  Event<OptionalAdInfo> OnRewardedExpired;
};

}  // namespace Kavento::Faceton
