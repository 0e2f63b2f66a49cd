#pragma once

#include "ads/platforms/parent_ad_platform.h"

namespace Kavento::Faceton {

/// The outside mediation SDKs as one platform, which shows the ad that earns most. The game carries only AppLovin MAX.
/// A child of the game's own mediation.
class CompositePlatform : public ParentAdPlatform {
 public:
  static constexpr char PlatformName[] = "Composite";

  std::string Name() const override { return PlatformName; }
  void InitializePlatforms(const std::vector<MediatorTypes>& types, const std::string& uid) override;
  void SetDependencyState(AdPlatformDependencyState state) override;

  bool Show(AdType type, const std::string& placement, CallbacksData callbacks) override;
  double GetCurrentRevenue(AdType type) override;
  OptionalAdInfo GetAdInfo(AdType type) override;

 private:
  void RequestInternal(AdType type) override;
  IAdsPlatform* BannerChild() const override;

  void AddMediator(IAdsPlatform& mediator);
  IAdsPlatform* BestPayingChild(AdType type) const;
};

}  // namespace Kavento::Faceton
