#pragma once

#include "engine/core/service.h"
#include "platform/google_mobile_ads.h"

namespace Kavento {

/// Fills every unit with a card of the game's own.
class LocalGoogleAds : public Service, public GoogleMobileAds {
 public:
  void SetDefaultRequestConfiguration() override {}
  void Initialize(Action<> onComplete) override;
  void Load(GoogleAdFormat format, const std::string& adUnitId, LoadCallback callback) override;

  /// For tests: a unit was asked for, and the ad of a unit was displayed.
  Event<std::string> OnLoadAsked;
  Event<std::string> OnDisplayed;
};

}  // namespace Kavento
