#pragma once

#include "ads/ads_manager.h"
#include "ads/faceton_ads_controller.h"
#include "ads/mediation/kavento_mediator_platform.h"
#include "platform/desktop/sdk/local_google_ads.h"
#include "shell/config/game_config.h"
#include "support/platform_test.h"
#include "support/player.h"

namespace Kavento::Faceton {

/// The game's ad stack over the local SDKs, with no screens. The cards close by themselves.
class AdsTest : public PlatformTest {
 public:
  /// Ads take seconds and minutes, so these tests run ten frames a second.
  static constexpr double kCoarseFrame = 0.1;

  AdsTest();
  ~AdsTest() override { runtime.reset(); }

  /// Does what the start-up does, but with no delay between interstitials and without waiting for any load.
  void StartAds();
  /// The same, and lets the first loads end.
  void StartAndLoad();
  void Pass(double seconds) { RunFor(seconds, kCoarseFrame); }
  [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, double seconds = 30);

  /// These wait for the answer.
  bool PlayInterstitial(const std::string& placement = AdPlacements::kEndColoring);
  RewardResult PlayRewarded();

  static FacetonAdsController& Controller() { return *AdsManager::GetController<FacetonAdsController>(); }
  static KaventoMediatorPlatform& Mediator() { return CreatePlatform<KaventoMediatorPlatform>(); }
  void SetOnline(bool isOnline);

  Player player{*this};
  Object listener;
  Injected<ServiceSettings> settings;
  Injected<GameConfig> config;
  Injected<SignalBus> signals;
  /// The units that Google was asked for, and those of any network that were paid for.
  std::vector<std::string> askedOfGoogle;
  std::vector<std::string> paidUnits;
};

}  // namespace Kavento::Faceton
