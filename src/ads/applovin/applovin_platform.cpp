/*
 * Adapts the AppLovin MAX SDK to the game's ad platform interface. Initialization reads the keys,
 * subscribes to the SDK's events and then starts the SDK; after that, loads and shows go out
 * through the SDK's ad objects, and the outcomes come back as events that are turned into AdInfo
 * records and given to the inherited handlers. The last loaded record of each kind is kept to
 * answer questions about revenue and ad details. The banner takes its own path: it is created at
 * most once, and the hidden flag decides what happens when it loads.
 */
#include "ads/applovin/applovin_platform.h"

#include "ads/platforms/relay.h"
#include "engine/core/log.h"
#include "platform/device_info.h"
#include "services/screen/screen.h"

namespace Kavento::Faceton {
namespace {

constexpr char kBannerPlacement[] = "main";
constexpr float kPhoneBannerHeight = 60;
constexpr float kTabletBannerHeight = 90;

AdInfo ToAdInfo(const MaxAdInfo& record) {
  // The currency is not read from the SDK's record: the revenue is copied unchanged and labelled
  // with the default currency.
  return {.Platform = ApplovinPlatform::PlatformName,
          .ADUnitIdentifier = record.AdUnitIdentifier,
          .NetworkName = record.NetworkName,
          .NetworkPlacement = record.NetworkPlacement,
          .AdFormat = record.AdFormat,
          .Placement = record.Placement,
          .CreativeIdentifier = record.CreativeIdentifier,
          .Revenue = record.Revenue,
          .Currency = kDefaultCurrency,
          .AbTestName = record.WaterfallTestName,
          .ApplovinRevenuePrecision = record.RevenuePrecision};
}

}  // namespace

void ApplovinPlatform::InitializeInternal() {
  _keys = Inject<ServiceSettings>().Max;
  // The keys have to be read before this test. Reporting readiness without them lets the start-up
  // continue, and RequestInternal then fails each load.
  if (!HasKeys()) {
    Log::Error("No AppLovin keys are set, so that network serves no ads. Add them to services.json.");
    return InitedHandler();
  }

  // The subscriptions come before InitializeSdk, so that no event raised during initialization is
  // missed.
  _sdk->OnSdkInitialized.Subscribe(this, &ApplovinPlatform::InitedHandler);
  HearBanner();
  for (const AdType type : kFullScreenAdTypes) HearFullScreenAds(type);

  _sdk->SetDoNotSell(false);
  _sdk->SetVerboseLogging(_keys.EnableVerboseLogging);
  _sdk->SetSdkKey(_keys.ApplovinSdkKey);
  _sdk->SetUserId(Inject<DeviceInfo>().UniqueIdentifier());
  _sdk->SetTestDeviceAdvertisingIdentifiers(_keys.TestDevices);
  _sdk->InitializeSdk();
  _sdk->SetMuted(_keys.IsMuted);
}

void ApplovinPlatform::HearBanner() {
  _sdk->Banner().OnLoaded.Subscribe(this, &ApplovinPlatform::OnSdkBannerLoaded);
  _sdk->Banner().OnRevenuePaid.Subscribe(
      this, [this](const MaxAdInfo& record) { OnBannerImpressionTracked.Raise(ToAdInfo(record)); });
}

void ApplovinPlatform::HearFullScreenAds(AdType type) {
  MaxFullScreenAds& ads = Ads(type);
  ads.OnLoaded.Subscribe(this, [this, type](const MaxAdInfo& record) {
    // The record is stored before the handler runs, so anything that handler triggers already
    // finds the new ad in GetAdInfo and GetCurrentRevenue.
    _loaded[type] = ToAdInfo(record);
    LoadedHandler(type, _loaded[type]);
  });
  ads.OnLoadFailed.Subscribe(this, [this, type] { LoadFailedHandler(type); });
  ads.OnDisplayed.Subscribe(this, [this, type](const MaxAdInfo& record) { OpenedHandler(type, ToAdInfo(record)); });
  ads.OnDisplayFailed.Subscribe(this, [this, type] { ShowFailedHandler(type); });
  ads.OnRevenuePaid.Subscribe(this,
                              [this, type](const MaxAdInfo& record) { ImpressionHandler(type, ToAdInfo(record)); });
  ads.OnHidden.Subscribe(this, [this, type](const MaxAdInfo& record) { ClosedHandler(type, ToAdInfo(record)); });
  // Only rewarded ads grant a reward, so the interstitial object gets no such subscription.
  if (type == AdType::Rewarded) ads.OnReceivedReward.Subscribe(this, &ApplovinPlatform::RewardedVideoGetRewardHandler);
}

void ApplovinPlatform::SetConsentState(bool isGranted) {
  _sdk->SetHasUserConsent(isGranted);
  AbstractBaseAdPlatform::SetConsentState(isGranted);
}

void ApplovinPlatform::RequestAds() {
  AbstractBaseAdPlatform::RequestAds();
  // This is a second chance for the banner: ShowBanner may have been called while the controller
  // was not yet initialized, in which case it cleared the hidden flag but created nothing.
  CreateBannerIfWanted();
}

void ApplovinPlatform::RequestInternal(AdType type) {
  // Without keys the failure is reported directly, since no SDK event would come to end the
  // request.
  if (!HasKeys()) return LoadFailedHandler(type);
  Ads(type).Load(AdUnitId(type));
}

OptionalAdInfo ApplovinPlatform::GetAdInfo(AdType type) {
  // The stored record is not erased when its ad is used up, so HoldsAd has to decide whether it
  // still counts.
  return HoldsAd(type) ? std::optional(_loaded[type]) : std::nullopt;
}

MaxFullScreenAds& ApplovinPlatform::Ads(AdType type) const {
  return type == AdType::Rewarded ? _sdk->RewardedAds() : _sdk->Interstitials();
}

const std::string& ApplovinPlatform::AdUnitId(AdType type) const {
  return type == AdType::Rewarded ? _keys.RewardedKey : _keys.InterstitialKey;
}

// Once, and not before it is first shown: from then on the SDK refreshes it by itself.
void ApplovinPlatform::CreateBannerIfWanted() {
  if (_isBannerCreated || _isBannerHidden || !HasBanner()) return;
  // The controller can be missing or not ready yet. Returning leaves _isBannerCreated false, so a
  // later ShowBanner or RequestAds can try again.
  if (!_adsController || !_adsController->IsInited() || !_adsController->IsBannerEnabled()) return;
  _isBannerCreated = true;
  _sdk->Banner().Create(_keys.BannerKey);
}

void ApplovinPlatform::OnSdkBannerLoaded(const MaxAdInfo& record) {
  RaiseLater(*this, OnBannerLoaded, ToAdInfo(record));
  // The banner can be hidden while it is still loading. It is then hidden again, and listeners
  // hear that it loaded but not that it was shown.
  if (_isBannerHidden) return HideBanner();
  RaiseLater(*this, OnBannerShown, ToAdInfo(record));
}

void ApplovinPlatform::ShowBanner() {
  if (!HasBanner()) return;
  // The flag has to be cleared first, because CreateBannerIfWanted returns while it is set.
  _isBannerHidden = false;
  CreateBannerIfWanted();
  _sdk->Banner().Show();
  _sdk->Banner().SetPlacement(kBannerPlacement);
}

void ApplovinPlatform::HideBanner() {
  if (!HasBanner()) return;
  _isBannerHidden = true;
  _sdk->Banner().Hide();
}

void ApplovinPlatform::SetBannerBackground(Color color) {
  if (HasBanner()) _sdk->Banner().SetBackgroundColor(color);
}

float ApplovinPlatform::GetBannerHeight() const {
  // At a density of 2.5 this gives 60 * 2.5 = 150 on a phone and 90 * 2.5 = 225 on a tablet.
  return Screen::Density() * (Screen::IsTablet() ? kTabletBannerHeight : kPhoneBannerHeight);
}

}  // namespace Kavento::Faceton
