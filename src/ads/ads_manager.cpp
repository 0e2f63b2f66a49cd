/*
 * Forwards static calls to whichever controller is installed and gives a neutral answer when there
 * is none. SetController has to run first: it puts the controller into a persistent holder object
 * and connects its events to the static Events member, and from then on queries, shows and
 * settings reach it through Controller(). Without a controller, queries return false, zero or an
 * empty string, show calls answer their callback with a refusal, and initialization and settings
 * do nothing. Nothing is kept for later, so a setting made too early, or on a controller that is
 * then replaced, is not replayed from here.
 */
#include "ads/ads_manager.h"

#include "ads/mediation/kavento_mediator_platform.h"

namespace Kavento::Faceton {
namespace {

/// Keeps the controller on an object that survives scene loads, so that it ends together with its platform.
struct AdsControllerHolder : Component {
  static inline Handle<AdsControllerHolder> Instance;

  // Ownership may be shared with whoever passed the controller to SetController. AdsManager itself
  // hands out only raw pointers, which stay valid no longer than the controller does.
  std::shared_ptr<AdsDefaultController> Controller;
};

}  // namespace

// The concrete platform type is chosen here; callers work through IAdsPlatform.
IAdsPlatform& AdsManager::Platform() { return CreatePlatform<KaventoMediatorPlatform>(); }

AdsDefaultController* AdsManager::Controller() {
  // The holder is tested first because it does not exist until SetController has run. The result
  // may be null, so each caller in this class tests it before use.
  return AdsControllerHolder::Instance ? AdsControllerHolder::Instance->Controller.get() : nullptr;
}

void AdsManager::SetController(std::shared_ptr<AdsDefaultController> customController) {
  // After this line customController is not null, which the dereference in RelayTo depends on.
  if (!customController) customController = std::make_shared<AdsDefaultController>(Platform());
  // The holder is made once and reused, so a later call swaps only the controller inside it.
  if (!AdsControllerHolder::Instance) AdsControllerHolder::Instance = CreatePersistent<AdsControllerHolder>();
  // This has to come before the move below, which leaves customController empty. Subscribers
  // attach to the static Events, so they need not subscribe again when the controller is replaced.
  customController->RelayTo(Events, *customController);
  // The assignment gives up the holder's share in the previous controller, which is destroyed here
  // if nobody else owns one.
  AdsControllerHolder::Instance->Controller = std::move(customController);
}

bool AdsManager::ShowInterstitial(const std::string& placement, Action<bool> closeCallback, bool withPopup) {
  // The callback passes to the controller together with the duty to answer it. The lines below run
  // only without a controller, so the two paths cannot both answer.
  if (Controller()) return Controller()->ShowInterstitial(placement, std::move(closeCallback), withPopup);
  if (closeCallback) closeCallback(false);
  return false;
}

void AdsManager::ShowRewarded(const std::string& placement, Action<RewardResult> closeCallback) {
  if (Controller()) return Controller()->ShowRewarded(placement, std::move(closeCallback));
  // The caller gets a result even when no controller exists, so code that waits for the callback
  // can go on. An empty callback is allowed.
  if (closeCallback) closeCallback(RewardResult::DisabledVideo);
}

void AdsManager::ShowRewardedOrInter(const std::string& placement, Action<RewardResult> closeCallback) {
  if (Controller()) return Controller()->ShowRewardedOrInter(placement, std::move(closeCallback));
  if (closeCallback) closeCallback(RewardResult::DisabledVideo);
}

bool AdsManager::IsInited() { return Controller() && Controller()->IsInited(); }
bool AdsManager::IsAdsRequested() { return Controller() && Controller()->IsAdsRequested(); }
// Unlike the checks around it, this one also requires IsInited(), so banners count as off until
// initialization is done, and UIAdsBanner::ReservedHeight() gives 0 until then. IsInited() has
// already ruled out a null controller, which is why the second call needs no test.
bool AdsManager::IsBannerEnabled() { return IsInited() && Controller()->IsBannerEnabled(); }
bool AdsManager::IsInterEnabled() { return Controller() && Controller()->IsInterEnabled(); }
bool AdsManager::IsRewardEnabled() { return Controller() && Controller()->IsRewardEnabled(); }
bool AdsManager::IsInterPlaying() { return Controller() && Controller()->IsInterPlaying(); }
bool AdsManager::IsRewardPlaying() { return Controller() && Controller()->IsRewardPlaying(); }
bool AdsManager::IsHideApplicationByAds() { return Controller() && Controller()->IsHideApplicationByAds(); }
bool AdsManager::IsTimeNoAds() { return Controller() && Controller()->IsTimeNoAds(); }

std::string AdsManager::CurrentInterstitialPlacement() {
  return Controller() ? Controller()->CurrentInterstitialPlacement() : std::string();
}

std::string AdsManager::CurrentRewardedPlacement() {
  return Controller() ? Controller()->CurrentRewardedPlacement() : std::string();
}

bool AdsManager::IsInterstitialReady(const std::string& placement) {
  return Controller() && Controller()->IsInterstitialReady(placement);
}

bool AdsManager::IsRewardedReady() { return Controller() && Controller()->IsRewardedReady(); }
bool AdsManager::IsPlacementInterstitialActive(const std::string& placement) {
  return Controller() && Controller()->IsPlacementInterstitialActive(placement);
}

int AdsManager::GetPlacementDelay(const std::string& placement) {
  return Controller() ? Controller()->GetPlacementDelay(placement) : 0;
}

float AdsManager::GetBannerHeight(float canvasHeight) {
  return Controller() ? Controller()->GetBannerHeight(canvasHeight) : 0;
}

void AdsManager::Initialize() {
  // A call made before SetController is lost, not postponed, so the start-up has to install the
  // controller first.
  if (Controller()) Controller()->Initialize();
}

void AdsManager::ActivateAds() {
  if (Controller()) Controller()->ActivateAds();
}

void AdsManager::SetConsentState(bool isGranted) {
  if (Controller()) Controller()->SetConsentState(isGranted);
}

void AdsManager::SetCheckGoogleConsent(AdsConsentCheck check) {
  if (Controller()) Controller()->SetCheckGoogleConsent(std::move(check));
}

void AdsManager::SetDisableAdsForTime(DateTime endDateTime) {
  if (Controller()) Controller()->SetDisableAdsForTime(endDateTime);
}

void AdsManager::SetCustomRewardOrInterCondition(RewardOrInterCondition condition) {
  if (Controller()) Controller()->SetCustomRewardOrInterCondition(std::move(condition));
}

void AdsManager::SetDefaultInterstitialDelay(int delay) {
  if (Controller()) Controller()->SetDefaultInterstitialDelay(delay);
}

void AdsManager::SetCustomInterDelayOnStart(int delay) {
  if (Controller()) Controller()->SetCustomInterDelayOnStart(delay);
}

void AdsManager::SetAfterRewardInterDelay(int delay) {
  if (Controller()) Controller()->SetAfterRewardInterDelay(delay);
}

void AdsManager::SetRewardResetInterDelay(bool isReset) {
  if (Controller()) Controller()->SetRewardResetInterDelay(isReset);
}

void AdsManager::SetCustomInterstitialDelays(const std::string& placement, int delay) {
  if (Controller()) Controller()->SetCustomInterstitialDelays(placement, delay);
}

void AdsManager::SetCustomInterstitialPlaceActive(const std::string& placement, bool isActive) {
  if (Controller()) Controller()->SetCustomInterstitialPlaceActive(placement, isActive);
}

void AdsManager::SetCustomStartInterCheckGetter(AdsCondition check) {
  if (Controller()) Controller()->SetCustomStartInterCheckGetter(std::move(check));
}

void AdsManager::SetBeforeInterPopupShower(AdsPopupShower shower) {
  if (Controller()) Controller()->SetBeforeInterPopupShower(std::move(shower));
}

void AdsManager::SetInterAlwaysLoad(bool isEnabled) {
  // The controller has the same switch under the name SetInterLoadAlways.
  if (Controller()) Controller()->SetInterLoadAlways(isEnabled);
}

void AdsManager::SetExpireInterstitialTime(int time) {
  if (Controller()) Controller()->SetExpireInterstitialTime(time);
}

void AdsManager::SetExpireRewardTime(int time) {
  if (Controller()) Controller()->SetExpireRewardTime(time);
}

void AdsManager::SetBannerActive(bool active) {
  if (Controller()) Controller()->SetBannerActive(active);
}

void AdsManager::SetWindowsHidden(bool hidden) {
  if (Controller()) Controller()->SetWindowsHidden(hidden);
}

void AdsManager::SetBannerBackground(Color color) {
  if (Controller()) Controller()->SetBannerBackground(color);
}

}  // namespace Kavento::Faceton
