/*
 * Adapts the default ad controller to this game. Platform events become signals on the bus, the
 * end of the platform's initialization settles consent, and the remote configuration supplies the
 * interstitial delays. Banner updates also take the tutorial into account and tell the screens
 * through AdsBannerViewSignal, to which UIAdsBanner reacts.
 */
#include "ads/faceton_ads_controller.h"

#include "ads/mediation/kavento_mediator_platform.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "platform/max_sdk.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/ads_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr int kDefaultInterstitialInterval = 45;
constexpr int kDefaultStartDelay = 45;
constexpr double kClosedSignalDelay = 0.5;

}  // namespace

FacetonAdsController::FacetonAdsController(AdsSignalHelper& adsSignalHelper, const GameConfig& gameConfig,
                                           IAdsPlatform& platform)
    : AdsDefaultController(platform), _signalBus(adsSignalHelper.SignalBus()), _gameConfig(gameConfig) {
  platform.OnRewardedShown.Subscribe(this, [this] { _signalBus.Fire<OnRewardedVideoShowSignal>(); });
  platform.OnRewardedLoaded.Subscribe(this, [this] { _signalBus.Fire<OnRewardedVideoLoadedSignal>(); });
  // This signal is sent by a routine because it has to wait first; the two above go out at once.
  platform.OnInterstitialClosed.Subscribe(
      this, [this] { CoroutineManager::StartCoroutineStatic(CoAnnounceInterstitialClosed()); });
}

void FacetonAdsController::OnPlatformInited() {
  // The base class finishes its own work before consent is settled and the SDK is muted. The mute
  // does not look at the IsMuted setting.
  AdsDefaultController::OnPlatformInited();
  SettleConsent();
  Inject<MaxSdk>().SetMuted(true);
  if (DebugModeManager::isDebugBuild()) Inject<MaxSdk>().ShowMediationDebugger();
}

void FacetonAdsController::SettleConsent() {
  // An earlier acceptance is enough, and the SDK's configuration is then not consulted.
  if (RuntimeGameConfig::GdprAccepted()) return SetConsentState(true);

  const MaxSdkConfiguration configuration = Inject<MaxSdk>().GetSdkConfiguration().value_or(MaxSdkConfiguration());
  if (configuration.ConsentDialog == ConsentDialogState::Applies) {
    // Consent is not set on this path; only the flag is raised.
    RuntimeGameConfig::IsShowGDPR = true;
  } else {
    SetConsentState(true);
    RuntimeGameConfig::GdprNotNeeded = true;
  }
}

Routine FacetonAdsController::CoAnnounceInterstitialClosed() {
  co_await Seconds(kClosedSignalDelay);
  _signalBus.Fire<OnInterstitialClosedSignal>();
}

void FacetonAdsController::UpdateBanner() {
  // Until both conditions hold, neither the signal nor the banner's visibility changes.
  if (!IsInited() || !IsAdsRequested()) return;
  const bool show = IsBannerWanted() && !TutorialManager::Activate();
  // The signal goes out before SetBannerVisible, so Really holds the visibility from before this
  // update.
  _signalBus.Fire(AdsBannerViewSignal{.Show = show, .Really = IsBannerVisible()});
  SetBannerVisible(show);
}

void FacetonAdsController::OnRemoteConfigInited() {
  using enum GameEnums::RemoteConfigs;
  // Each call passes a default next to its key: no reset after a reward, 45 between interstitials,
  // 0 after a reward and 45 at the start.
  SetRewardResetInterDelay(_gameConfig.GetRemoteConfigValue(reward_inter_delay, false));
  SetDefaultInterstitialDelay(_gameConfig.GetRemoteConfigValue(inter_time_delay, kDefaultInterstitialInterval));
  SetAfterRewardInterDelay(_gameConfig.GetRemoteConfigValue(time_reward_inter_delay, 0));
  SetCustomInterDelayOnStart(_gameConfig.GetRemoteConfigValue(inter_start_time, kDefaultStartDelay));
  // The controller accepts any IAdsPlatform, but only the mediator has this multiplier. With
  // another platform the cast gives null and the step is skipped.
  if (auto* const mediator = dynamic_cast<KaventoMediatorPlatform*>(&_platform)) {
    mediator->SetAdmobMultiplier(_gameConfig.GetRemoteConfigValue(admob_multiplier, 0.0f));
  }
}

}  // namespace Kavento::Faceton
