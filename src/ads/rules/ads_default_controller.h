#pragma once

#include <optional>

#include "ads/rules/ads_events.h"
#include "ads/rules/ads_hooks.h"
#include "ads/vocabulary/ad_state.h"
#include "ads/vocabulary/iads_controller.h"
#include "engine/core/color.h"
#include "engine/core/date_time.h"

namespace Kavento::Faceton {

class IAdsPlatform;

/// The rules of advertising: whether an interstitial or a rewarded video may show now, and whether the banner is
/// visible. It answers every request for a show exactly once. AdsManager owns it; delays are in seconds.
class AdsDefaultController : public IAdsController, public AdsEvents {
 public:
  /// The platform outlives the controller.
  explicit AdsDefaultController(IAdsPlatform& platform);

  /// Each of these two acts once; activating needs the platform to be ready.
  void Initialize();
  void ActivateAds();
  /// Switches interstitials and the banner. Rewarded videos are always on.
  void ChangeAds(bool enabled);
  void OnNoAdsChanged() { ChangeAds(!IsTimeNoAds()); }
  void RecacheAds();
  void SetConsentState(bool isGranted);
  void SetCheckGoogleConsent(AdsConsentCheck check) { _checkCanShowGoogleConsent = std::move(check); }

  bool IsInited() const override { return _isInited; }
  bool IsAdsRequested() const { return _isAdsRequested; }
  bool IsBannerEnabled() const override { return _isBannerEnabled; }
  /// Not before ads are switched on.
  bool IsInterEnabled() const override { return _isInited && _isAdsRequested && _isInterEnabled; }
  bool IsRewardEnabled() const override { return _isInited; }
  bool IsInterLoadAlways() const override { return _isInterLoadAlways; }
  bool IsReadyToCacheInterstitial() const override;
  bool IsInterPlaying() const { return _isInterPlaying; }
  bool IsRewardPlaying() const { return _isRewardPlaying; }
  bool IsHideApplicationByAds() const { return _isHideApplicationByAds; }
  const std::string& CurrentInterstitialPlacement() const { return _currentInterstitialPlacement; }
  const std::string& CurrentRewardedPlacement() const { return _currentRewardedPlacement; }

  // The no-ads window, which is stored and can only grow.
  bool IsTimeNoAds() const;
  DateTime DisableAdsForDateTime() const;
  void SetDisableAdsForTime(DateTime endDateTime);

  // Interstitials.
  bool IsInterstitialReady(const std::string& placement);
  bool IsInterReadyByConditions(const std::string& placement) const;
  bool IsInterReadyByPlatform();
  bool ShowInterstitial(const std::string& placement, Action<bool> closeCallback, bool withPopup);

  // Their pace. Placements without a delay of their own share one timer.
  void SetDefaultInterstitialDelay(int delay) { _defaultInterstitialInterval = std::max(delay, 0); }
  void SetCustomInterDelayOnStart(int delay) { _interstitialDelayOnStart = std::max(delay, 0); }
  void SetAfterRewardInterDelay(int delay) { _afterRewardInterDelay = delay; }
  void SetRewardResetInterDelay(bool isReset) { _isRewardResetInterDelay = isReset; }
  void SetCustomInterstitialDelays(const std::string& placement, int delay);
  void SetCustomInterstitialPlaceActive(const std::string& placement, bool isActive);
  void SetTimerPlacementNameForCustomPlacement(const std::string& interPlacement, const std::string& timerPlacement);
  bool IsPlacementInterstitialActive(const std::string& placement) const;
  int GetPlacementDelay(const std::string& placement) const;
  void ChangeLastInterstitialTime(const std::string& placement);
  void ChangeLastInterstitialTimeAllPlacements();

  void SetInterLoadAlways(bool isEnabled) { _isInterLoadAlways = isEnabled; }
  void SetInterCustomCacheCondition(AdsCondition condition) { _customInterCacheCondition = std::move(condition); }
  void SetCustomStartInterCheckGetter(AdsCondition check) { _customInterStartCheckGetter = std::move(check); }
  void SetBeforeInterPopupShower(AdsPopupShower shower) { _beforeInterPopupShower = std::move(shower); }

  // Rewarded videos.
  bool IsRewardedReady();
  void ShowRewarded(const std::string& placement, Action<RewardResult> closeCallback);
  void ShowRewardedOrInter(const std::string& placement, Action<RewardResult> closeCallback);
  void SetCustomRewardOrInterCondition(RewardOrInterCondition condition);

  /// How long a loaded ad lasts. A negative time leaves the platform as it is.
  void SetExpireInterstitialTime(int time);
  void SetExpireRewardTime(int time);

  // The banner. What is said before ads are activated takes effect then.
  void SetBannerActive(bool active);
  void SetWindowsHidden(bool hidden);
  void SetBannerHiddenCauseFullScreenAds(bool isHidden) override;
  void SetBannerBackground(Color color);
  /// In the units of a canvas of that height.
  float GetBannerHeight(float canvasHeight) const;
  virtual void UpdateBanner();

 protected:
  virtual void OnPlatformInited();
  bool IsBannerWanted() const { return _isBannerActive && _isWindowsHidden && _isBannerEnabled; }
  bool IsBannerVisible() const { return _isBannerVisible; }
  void SetBannerVisible(bool isVisible);

  IAdsPlatform& _platform;

 private:
  struct InterstitialShow;

  void HearBanner();
  void HearInterstitials();
  void HearRewardedVideos();
  void InitializePlatforms();
  void AskForAttribution();
  void ArmNoAdsTimer();

  std::string GetTimerPlacement(const std::string& placement) const;
  int IntervalOf(const std::string& placement) const;
  DateTime IntervalStartOf(const std::string& placement) const;

  bool ShowInterstitialBase(const std::string& placement, Action<bool> answer, bool withPopup, bool isRewardedInter);
  bool StartInterstitial(const std::shared_ptr<InterstitialShow>& show);
  void OnInterstitialOverdue(InterstitialShow& show);
  void OnInterstitialOpened();
  void OnInterstitialEnded(InterstitialShow& show);
  void ReleaseInterstitial();

  bool MayShowRewarded() const;
  bool MayStandIn(AdType type) const;
  void StartRewarded(const std::string& placement, const Action<RewardResult>& answer);
  void OnRewardedEnded();

  bool _isAdsInitStarted = false;
  bool _isInited = false;
  bool _isAdsStarted = false;
  bool _isAdsRequested = false;
  DateTime _requestAdsTime = DateTime::Now();
  bool _isHideApplicationByAds = false;
  AdsConsentCheck _checkCanShowGoogleConsent;

  bool _isInterEnabled = true;
  bool _isInterLoadAlways = false;
  bool _isInterPlayRequested = false;
  bool _isInterPlaying = false;
  /// The latest show, until the platform reports its close.
  std::shared_ptr<InterstitialShow> _interstitial;
  std::string _currentInterstitialPlacement;
  AdsCondition _customInterCacheCondition;
  AdsCondition _customInterStartCheckGetter;
  AdsPopupShower _beforeInterPopupShower;

  int _defaultInterstitialInterval = 30;
  int _afterRewardInterDelay = 0;
  std::optional<int> _interstitialDelayOnStart;
  bool _isRewardResetInterDelay = false;
  bool _isLastWatchReward = false;
  std::map<std::string, int> _customInterstitialDelays;
  std::map<std::string, bool> _customInterstitialPlacementActive;
  std::map<std::string, std::string> _customTimersPlacements;
  std::map<std::string, DateTime> _lastInterstitialTime;

  bool _isRewardPlaying = false;
  std::string _currentRewardedPlacement;
  RewardOrInterCondition _customRewardOrInterCondition;

  bool _isBannerEnabled = true;
  bool _isBannerActive = false;
  bool _isBannerVisible = false;
  bool _isWindowsHidden = true;
  bool _isBannerHiddenCauseFullScreenAds = false;
};

}  // namespace Kavento::Faceton
