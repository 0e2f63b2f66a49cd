#pragma once

#include "ads/bidding/ads_config.h"
#include "ads/platforms/abstract_base_ad_platform.h"
#include "platform/google_mobile_ads.h"

namespace Kavento::Faceton {

/// A platform that loads the ad unit that a bid names.
class IKaventoMediatorAdPlatform : public virtual IAdsPlatform {
 public:
  /// Ends when the load has succeeded, has failed or is given up; the caller then tests the readiness. An ad that is
  /// held already stays.
  virtual Routine RequestByAdConfig(AdType type, AdConfig adConfig) = 0;
};

/// The platform over Google Mobile Ads, whose units come from the bidding server. A child of the game's own mediation.
class AdmobPlatform : public AbstractBaseAdPlatform, public IKaventoMediatorAdPlatform {
 public:
  static constexpr char PlatformName[] = "Admob";

  std::string Name() const override { return PlatformName; }
  Routine RequestByAdConfig(AdType type, AdConfig adConfig) override;
  /// What the bid expects, as Google tells the price only when it pays.
  double GetCurrentRevenue(AdType type) override;

 protected:
  void InitializeInternal() override;
  void RequestInternal(AdType type) override;
  WaitUntil RequestEnded(AdType type) const;

  /// That of the held ad or, while there is none, of the latest request.
  PerAdType<std::optional<AdConfig>> _adConfigs;

 private:
  bool CanShowInternal(AdType type) const override { return _ads[type] && _ads[type]->CanShowAd(); }
  void ShowInternal(AdType type) override;

  void OnAdLoaded(AdType type, const AdConfig& asked, const std::shared_ptr<GoogleAd>& ad);
  void HearAd(AdType type, GoogleAd& ad, const OptionalAdInfo& info);
  void OnAdPaid(AdType type, OptionalAdInfo info, const GoogleAdValue& value);
  void DropAd(AdType type);

  Injected<GoogleMobileAds> _sdk;
  PerAdType<std::shared_ptr<GoogleAd>> _ads;
};

}  // namespace Kavento::Faceton
