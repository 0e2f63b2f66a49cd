#pragma once

#include <memory>
#include <string>

#include "ads/rules/ads_default_controller.h"
#include "ads/vocabulary/ad_placements.h"

namespace Kavento::Faceton {

/// The one door to advertising. It owns the platform and the controller, whose members of the same names say more.
/// Until the start-up has set a controller nothing is ready, shows are declined and settings are dropped.
class AdsManager {
 public:
  /// Null installs the plain rules. The previous controller ends.
  static void SetController(std::shared_ptr<AdsDefaultController> customController);
  /// Null unless the controller is a T.
  template <class T>
  static T* GetController() {
    return dynamic_cast<T*>(Controller());
  }
  static IAdsPlatform& Platform();

  static void Initialize();
  static void ActivateAds();
  static void SetConsentState(bool isGranted);
  static void SetCheckGoogleConsent(AdsConsentCheck check);
  static void SetDisableAdsForTime(DateTime endDateTime);

  static bool IsInited();
  static bool IsAdsRequested();
  static bool IsBannerEnabled();
  static bool IsInterEnabled();
  static bool IsRewardEnabled();
  static bool IsInterPlaying();
  static bool IsRewardPlaying();
  /// A full-screen ad covers the game.
  static bool IsHideApplicationByAds();
  static bool IsTimeNoAds();
  static std::string CurrentInterstitialPlacement();
  static std::string CurrentRewardedPlacement();

  static bool IsInterstitialReady(const std::string& placement);
  /// Answers exactly once: false at once when no show starts, false after 2 seconds when the ad has not opened, and
  /// true when it closes. Returns whether a show has started.
  static bool ShowInterstitial(const std::string& placement, Action<bool> closeCallback, bool withPopup = false);

  static bool IsRewardedReady();
  /// Answers exactly once: `Finished` or `Canceled` after the video, anything else at once. See GrantsReward().
  static void ShowRewarded(const std::string& placement, Action<RewardResult> closeCallback);
  static void ShowRewardedOrInter(const std::string& placement, Action<RewardResult> closeCallback);
  static void SetCustomRewardOrInterCondition(RewardOrInterCondition condition);

  static void SetDefaultInterstitialDelay(int delay);
  static void SetCustomInterDelayOnStart(int delay);
  static void SetAfterRewardInterDelay(int delay);
  static void SetRewardResetInterDelay(bool isReset);
  static void SetCustomInterstitialDelays(const std::string& placement, int delay);
  static void SetCustomInterstitialPlaceActive(const std::string& placement, bool isActive);
  static bool IsPlacementInterstitialActive(const std::string& placement);
  static int GetPlacementDelay(const std::string& placement);
  static void SetCustomStartInterCheckGetter(AdsCondition check);
  static void SetBeforeInterPopupShower(AdsPopupShower shower);
  static void SetInterAlwaysLoad(bool isEnabled);
  static void SetExpireInterstitialTime(int time);
  static void SetExpireRewardTime(int time);

  /// Whether the caller's screen allows the banner now.
  static void SetBannerActive(bool active);
  static void SetWindowsHidden(bool hidden);
  static void SetBannerBackground(Color color);
  static float GetBannerHeight(float canvasHeight);

  /// Those of whichever controller is set.
  static inline AdsEvents Events;

 private:
  static AdsDefaultController* Controller();
};

}  // namespace Kavento::Faceton
