/*
 * Stands between one ad platform and the game: platform events become controller events and
 * analytics reports. `Initialize` starts the platform, and `ActivateAds` has an effect only after
 * the platform has reported that it is inited. The flags that decide on the banner meet in
 * `UpdateBanner`, which calls the platform only when the result changes. A stored end date and a
 * timer run the no-ads window, so it outlasts a restart.
 */
#include "ads/rules/ads_default_controller.h"

#include "ads/mediation/kavento_mediator_platform.h"
#include "ads/platforms/relay.h"
#include "ads/preferences/attribution_data.h"
#include "ads/rules/ad_settings.h"
#include "ads/rules/ads_manager_helper.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_platform_manager.h"
#include "services/screen/screen.h"
#include "toolkit/prefs/settings_store_extensions.h"
#include "toolkit/timers/main_timer.h"

// The start, the no-ads window and the banner. The shows are in ads_default_controller_shows.cpp.

namespace Kavento::Faceton {
namespace {

constexpr int kDefaultExpireSeconds = 3600;
constexpr char NO_ADS_TEMPORARY_DISABLING_KEY[] = "no_ads_temporary_disabling";
constexpr char NO_ADS_TEMPORARY_DISABLING_TIMER_KEY[] = "no_ads_temporary_disabling_timer";

constexpr char kNull[] = "null";

/// An empty text is sent as it is, but for the placement, which is then "null".
void ReportImpression(const AdInfo& info, std::string adType, const std::string& placement) {
  AnalyticsManager::SendAdImpression({.AdType = std::move(adType),
                                      .AdUnitId = info.ADUnitIdentifier,
                                      .Placement = placement.empty() ? kNull : placement,
                                      .NetworkName = info.NetworkName,
                                      .NetworkPlacementId = info.NetworkPlacement,
                                      .Revenue = info.Revenue,
                                      .Precision = info.ApplovinRevenuePrecision.value_or(kNull)});
  AnalyticsManager::SendGlobalImpression(info.NetworkName, info.ADUnitIdentifier, info.AdFormat, info.Revenue);
}

}  // namespace

AdsDefaultController::AdsDefaultController(IAdsPlatform& platform) : _platform(platform) {
  // Must come before the platform is initialized, because a parent platform does not start its
  // children without a controller.
  _platform.SetController(*this);
  _platform.OnInited.Subscribe(this, &AdsDefaultController::OnPlatformInited);
  HearBanner();
  HearInterstitials();
  HearRewardedVideos();
  for (const AdType type : kFullScreenAdTypes) _platform.SetExpirationTime(type, kDefaultExpireSeconds);
}

void AdsDefaultController::HearBanner() {
  Relay(*this, _platform.OnBannerLoaded, OnBannerLoaded);
  Relay(*this, _platform.OnBannerShown, OnBannerShown);
  _platform.OnBannerImpressionTracked.Subscribe(this, [this](const AdInfo& info) {
    // Analytics hears of the impression at once, the controller's own listeners in the next frame.
    ReportImpression(info, "banner", {});
    RaiseLater(*this, OnBannerImpressionTracked, info);
  });
}

void AdsDefaultController::HearInterstitials() {
  Relay(*this, _platform.OnInterstitialLoaded, OnInterstitialLoaded);
  Relay(*this, _platform.OnInterstitialExpired, OnInterstitialExpired);
  _platform.OnInterstitialImpressionTracked.Subscribe(this, [this](const AdInfo& info) {
    // A payment can come after the close, and nothing would end the playing then.
    if (_interstitial) _isInterPlaying = true;
    // Called from the shown event too, so it can run twice for one show.
    OnInterstitialOpened();
    ReportImpression(info, "interstitial", _currentInterstitialPlacement);
    // `RaiseLater` copies the placement now, so a show that starts before the next frame cannot
    // change what listeners receive.
    RaiseLater(*this, OnInterstitialImpressionTracked, info, _currentInterstitialPlacement);
  });
  _platform.OnInterstitialShown.Subscribe(this, [this](const OptionalAdInfo& info) {
    _isInterPlaying = true;
    OnInterstitialOpened();
    RaiseLater(*this, OnInterstitialShown, info);
  });
  _platform.OnInterstitialClosed.Subscribe(this, [this](const OptionalAdInfo& info) {
    // Cleared at once, so listeners that run in the next frame no longer find the ad playing.
    _isInterPlaying = false;
    RaiseLater(*this, OnInterstitialClosed, info);
  });
}

void AdsDefaultController::HearRewardedVideos() {
  Relay(*this, _platform.OnRewardedLoaded, OnRewardedLoaded);
  Relay(*this, _platform.OnRewardedExpired, OnRewardedExpired);
  _platform.OnRewardedImpressionTracked.Subscribe(this, [this](const AdInfo& info) {
    ReportImpression(info, "rewarded", _currentRewardedPlacement);
    RaiseLater(*this, OnRewardedImpressionTracked, info, _currentRewardedPlacement);
  });
  _platform.OnRewardedShown.Subscribe(this, [this](const OptionalAdInfo& info) {
    _isRewardPlaying = true;
    RaiseLater(*this, OnRewardedShown, info);
  });
  _platform.OnRewardedClosed.Subscribe(this, [this](const OptionalAdInfo& info) {
    _isRewardPlaying = false;
    RaiseLater(*this, OnRewardedClosed, info);
  });
}

void AdsDefaultController::Initialize() {
  if (std::exchange(_isAdsInitStarted, true)) return;
  // Read before `Initialize`, which may make the platform ready on the spot. The subscription has
  // then handled the event already, and a later reading would run `OnPlatformInited` a second
  // time.
  const bool wasPlatformReady = _platform.Inited();
  _platform.Initialize();
  InitializePlatforms();
  SetConsentState(true);
  AskForAttribution();
  if (IsTimeNoAds()) ArmNoAdsTimer();

  // A platform says only once that it is ready, which may have been to an earlier controller.
  if (wasPlatformReady) {
    // An earlier controller may have left the banner up, which this controller's own visibility
    // flag does not know.
    _platform.HideBanner();
    OnPlatformInited();
  }
}

void AdsDefaultController::InitializePlatforms() {
  // A platform that is not a mediator has no SDKs to start and is skipped.
  if (auto* const mediator = dynamic_cast<IMediatorPlatform*>(&_platform)) {
    mediator->InitializePlatforms(AdsManagerHelper::GetMediatorsListByCurrentAttributionNetwork({}, ""),
                                  AnalyticsPlatformManager::GetUserId());
  }
}

void AdsDefaultController::AskForAttribution() {
  AnalyticsPlatformManager::GetAttributionData(Guarded(this, [this](const std::optional<AttributionData>& attribution) {
    if (auto* const mediator = dynamic_cast<KaventoMediatorPlatform*>(&_platform)) {
      mediator->SetUserSource(attribution.value_or(AttributionData()).Network.value_or(""));
    }
  }));
}

void AdsDefaultController::OnPlatformInited() {
  _isInited = true;
  MainThread::Post(Guarded(this, [this] {
    // `ChangeAds` may have run before the platform was ready, when the banner could not be updated
    // yet, so the state is applied now.
    if (_isAdsRequested) OnNoAdsChanged();
    OnInited.Raise();
  }));
}

void AdsDefaultController::ActivateAds() {
  // The order matters: a call that comes too early returns before the flag is set, so a later call
  // can still start the ads.
  if (!_isInited || std::exchange(_isAdsStarted, true)) return;
  AdSettings::SetDataProcessingOptions({});
  OnNoAdsChanged();
}

void AdsDefaultController::ChangeAds(bool enabled) {
  _requestAdsTime = DateTime::Now();
  _isAdsRequested = true;
  _isInterEnabled = enabled;
  const bool wasBannerEnabled = std::exchange(_isBannerEnabled, enabled);
  // Runs after the flags are set, since the platform asks this controller what is enabled while it
  // recaches.
  RecacheAds();
  // The second test catches a banner that is enabled but not yet up: after `ChangeAds(true)`
  // before the platform was ready, a second `ChangeAds(true)` changes no setting but still has to
  // show it.
  if (enabled != wasBannerEnabled || enabled != _isBannerVisible) {
    OnBannerEnableChange.Raise(enabled);
    UpdateBanner();
  }
  OnAdsChanged.Raise(enabled);
}

void AdsDefaultController::RecacheAds() { _platform.RecacheAds(); }

void AdsDefaultController::SetConsentState(bool isGranted) { _platform.SetConsentState(isGranted); }

bool AdsDefaultController::IsReadyToCacheInterstitial() const {
  // With no condition set, caching is allowed.
  return !_customInterCacheCondition || _customInterCacheCondition();
}

void AdsDefaultController::SetExpireInterstitialTime(int time) {
  // A negative time is ignored, while 0 goes through and makes ads last for ever.
  if (time >= 0) _platform.SetExpirationTime(AdType::Interstitial, time);
}

void AdsDefaultController::SetExpireRewardTime(int time) {
  if (time >= 0) _platform.SetExpirationTime(AdType::Rewarded, time);
}

bool AdsDefaultController::IsTimeNoAds() const { return DisableAdsForDateTime() >= DateTime::Now(); }

DateTime AdsDefaultController::DisableAdsForDateTime() const {
  // The default date lies in the past, so without a stored key there is no window.
  if (!Inject<KeyValueStore>().HasKey(NO_ADS_TEMPORARY_DISABLING_KEY)) return {};
  return SettingsStoreExtensions::GetDate(NO_ADS_TEMPORARY_DISABLING_KEY);
}

void AdsDefaultController::SetDisableAdsForTime(DateTime endDateTime) {
  // A window can only grow: with an end at 18:00 stored, 17:00 is ignored and 20:00 replaces it.
  if (endDateTime <= DisableAdsForDateTime()) return;
  SettingsStoreExtensions::SetDate(NO_ADS_TEMPORARY_DISABLING_KEY, endDateTime);
  Inject<KeyValueStore>().Save();
  ChangeAds(false);
  // The timer reads its end from the store, so the new date must be there first.
  ArmNoAdsTimer();
}

void AdsDefaultController::ArmNoAdsTimer() {
  const auto endWindow = [this] {
    // Deleted before the update, because `IsTimeNoAds` still counts the exact end moment as inside
    // the window.
    Inject<KeyValueStore>().DeleteKey(NO_ADS_TEMPORARY_DISABLING_KEY);
    OnNoAdsChanged();
  };
  MainTimer::Subscribe(NO_ADS_TEMPORARY_DISABLING_TIMER_KEY, Guarded(this, endWindow), DisableAdsForDateTime());
}

void AdsDefaultController::SetBannerActive(bool active) {
  _isBannerActive = active;
  UpdateBanner();
}

void AdsDefaultController::SetWindowsHidden(bool hidden) {
  if (std::exchange(_isWindowsHidden, hidden) != hidden) UpdateBanner();
}

void AdsDefaultController::SetBannerHiddenCauseFullScreenAds(bool isHidden) {
  _isBannerHiddenCauseFullScreenAds = isHidden;
  UpdateBanner();
}

void AdsDefaultController::UpdateBanner() {
  // Until both hold, the setters only record their flags, and a later update takes them into
  // account.
  if (_isInited && _isAdsRequested) SetBannerVisible(IsBannerWanted() && !_isBannerHiddenCauseFullScreenAds);
}

void AdsDefaultController::SetBannerVisible(bool isVisible) {
  // Repeated updates with the same result never reach the platform.
  if (std::exchange(_isBannerVisible, isVisible) == isVisible) return;
  isVisible ? _platform.ShowBanner() : _platform.HideBanner();
}

void AdsDefaultController::SetBannerBackground(Color color) { _platform.SetBannerBackground(color); }

float AdsDefaultController::GetBannerHeight(float canvasHeight) const {
  // Converts screen pixels to canvas units: 150 pixels on a screen 2000 high and a canvas 1000
  // high give 75. It depends on the banner being enabled, not visible, so the height stays the
  // same while a full-screen ad hides the banner.
  return _isBannerEnabled ? _platform.GetBannerHeight() * canvasHeight / Screen::ScreenHeight() : 0;
}

}  // namespace Kavento::Faceton
