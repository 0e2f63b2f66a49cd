#pragma once

#include "ads/ads_signal_helper.h"
#include "ads/rules/ads_default_controller.h"

namespace Kavento::Faceton {

class GameConfig;

/// This game's ad rules: it settles the consent, keeps the banner out of the tutorial, follows the remote timing, and
/// turns the platform's news into signals for the screens. AdsManager owns it.
class FacetonAdsController : public AdsDefaultController {
 public:
  /// The configuration and the platform outlive the controller.
  FacetonAdsController(AdsSignalHelper& adsSignalHelper, const GameConfig& gameConfig, IAdsPlatform& platform);

  /// Applies the remote ad timing and the waterfall's multiplier, with their defaults.
  void OnRemoteConfigInited();
  void UpdateBanner() override;

 private:
  void OnPlatformInited() override;
  void SettleConsent();
  Routine CoAnnounceInterstitialClosed();

  SignalBus& _signalBus;
  const GameConfig& _gameConfig;
};

}  // namespace Kavento::Faceton
