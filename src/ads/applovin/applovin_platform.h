/*
 * Declares the AppLovin platform, which fills in the loading and showing steps of its base class
 * and adds the banner. Full-screen ads are told apart by AdType, which selects both the SDK object
 * and the ad unit, while the banner has its own key and two flags.
 */
#pragma once

#include "ads/platforms/abstract_base_ad_platform.h"
#include "platform/max_sdk.h"
#include "platform/service_settings.h"

namespace Kavento::Faceton {

/// The platform over AppLovin MAX, and the game's only source of banners. Without keys it is ready at once and never
/// has an ad. A child of the composite.
class ApplovinPlatform : public AbstractBaseAdPlatform {
 public:
  static constexpr char PlatformName[] = "AppLovin";

  std::string Name() const override { return PlatformName; }
  void SetConsentState(bool isGranted) override;
  // The record outlives its ad, so its revenue counts only while HoldsAd is true.
  double GetCurrentRevenue(AdType type) override { return HoldsAd(type) ? _loaded[type].Revenue : 0; }
  OptionalAdInfo GetAdInfo(AdType type) override;

  void ShowBanner() override;
  void HideBanner() override;
  void SetBannerBackground(Color color) override;
  float GetBannerHeight() const override;
  bool IsBannerHidden() const { return _isBannerHidden; }

 private:
  void InitializeInternal() override;
  void RequestAds() override;
  void RequestInternal(AdType type) override;
  bool CanShowInternal(AdType type) const override { return Ads(type).IsReady(AdUnitId(type)); }
  void ShowInternal(AdType type) override { Ads(type).Show(AdUnitId(type)); }

  void HearBanner();
  void HearFullScreenAds(AdType type);
  void OnSdkBannerLoaded(const MaxAdInfo& record);
  void CreateBannerIfWanted();

  bool HasKeys() const { return !_keys.ApplovinSdkKey.empty(); }
  // The settings may carry the text "null" as the banner key, which counts as no key at all.
  bool HasBanner() const { return HasKeys() && !_keys.BannerKey.empty() && _keys.BannerKey != "null"; }
  MaxFullScreenAds& Ads(AdType type) const;
  const std::string& AdUnitId(AdType type) const;

  Injected<MaxSdk> _sdk;
  // The SDK key stays empty until InitializeInternal runs, so before that HasKeys is false and
  // banner calls do nothing.
  ApplovinKeys _keys{.ApplovinSdkKey = {}};
  PerAdType<AdInfo> _loaded;
  bool _isBannerHidden = true;
  // Never reset, so the banner is created at most once for each platform object.
  bool _isBannerCreated = false;
};

}  // namespace Kavento::Faceton
