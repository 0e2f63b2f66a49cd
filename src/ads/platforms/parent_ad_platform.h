#pragma once

#include "ads/platforms/abstract_base_ad_platform.h"

namespace Kavento::Faceton {

/// A platform with no SDK of its own, which drives dependent children. They are single instances that last as long as
/// it does.
class ParentAdPlatform : public AbstractBaseAdPlatform, public IMediatorPlatform {
 public:
  bool Inited() const override;
  void SetController(IAdsController& controller) override;
  void SetConsentState(bool isGranted) override;
  void RecacheAds() override;

  bool IsReady(AdType type) override { return FirstReadyChild(type); }
  void SetExpirationTime(AdType type, int seconds) override;

  void ShowBanner() override;
  void HideBanner() override;
  void SetBannerBackground(Color color) override;
  float GetBannerHeight() const override;

 protected:
  void InitializeInternal() override;
  /// The child that has the banner, if it is there.
  virtual IAdsPlatform* BannerChild() const = 0;

  /// Appends a child and relays its start, its banner impressions and its loads. False when it is one already.
  bool AddChild(IAdsPlatform& child);
  void RemoveChild(IAdsPlatform& child);
  /// Does nothing until there is a controller to give them.
  void StartChildren();
  IAdsPlatform* FindChild(std::string_view name) const;
  IAdsPlatform* FirstReadyChild(AdType type) const;

  std::vector<IAdsPlatform*> _children;

 private:
  PerAdType<int> _expirationTimes{};
};

}  // namespace Kavento::Faceton
