#pragma once

#include "ads/platforms/iads_platform.h"
#include "ads/vocabulary/iads_controller.h"

namespace Kavento::Faceton {

class MockupAdsBanner;

/// A platform without any SDK, which always has a placeholder view to show. The game does not use it: a developer hands
/// it to a controller, and keeps it for as long as that lives.
class MockupAdsPlatform : public Object, public IAdsPlatform {
 public:
  static constexpr char PlatformName[] = "Mockup";

  std::string Name() const override { return PlatformName; }
  bool Inited() const override { return _inited; }
  void SetController(IAdsController& controller) override { _adsController = controller; }
  void Initialize() override;

  bool IsReady(AdType type) override;
  bool Show(AdType type, const std::string& placement, CallbacksData callbacks) override;

  void ShowBanner() override;
  void HideBanner() override;
  float GetBannerHeight() const override;

  void SetDependencyState(AdPlatformDependencyState) override {}
  void SetConsentState(bool) override {}
  void RecacheAds() override {}
  void Request(AdType) override {}
  void SetExpirationTime(AdType, int) override {}
  void SetExpired(AdType) override {}
  double GetCurrentRevenue(AdType) override { return 0; }
  OptionalAdInfo GetAdInfo(AdType) override { return std::nullopt; }

 private:
  Handle<IAdsController> _adsController;
  Handle<MockupAdsBanner> _banner;
  bool _inited = false;
};

}  // namespace Kavento::Faceton
