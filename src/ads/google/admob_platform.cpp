/*
 * Loads one Google ad per kind from the unit that a bid names, and turns its events into calls of
 * the base class's handlers. RequestInternal asks the SDK with the bid in _adConfigs, and the
 * answer ends in OnAdLoaded or LoadFailedHandler. OnAdLoaded sets the ad and its bid together, so
 * that the price read later belongs to the ad held.
 */
#include "ads/google/admob_platform.h"

namespace Kavento::Faceton {
namespace {

/// Stands for the price of an interstitial whose bid named none.
constexpr double kLeastInterstitialRevenue = 0.0001;

// Gives nothing when the ad carries no response info; OnAdPaid then reports no impression for it.
OptionalAdInfo DescribeAd(const GoogleAd& ad, AdType type, const std::string& adUnitId) {
  const std::optional<GoogleResponseInfo> response = ad.GetResponseInfo();
  if (!response) return std::nullopt;
  return AdInfo{.Platform = AdmobPlatform::PlatformName,
                .ADUnitIdentifier = adUnitId,
                .NetworkName = response->AdSourceName,
                .AdFormat = EnumName(type),
                .Currency = kDefaultCurrency};
}

}  // namespace

void AdmobPlatform::InitializeInternal() {
  _sdk->SetDefaultRequestConfiguration();
  _sdk->Initialize(Guarded(this, &AdmobPlatform::InitedHandler));
}

Routine AdmobPlatform::RequestByAdConfig(AdType type, AdConfig adConfig) {
  // A held ad must keep its own bid: storing the new one would give it another ad's price.
  if (HoldsAd(type)) co_return;
  _adConfigs[type] = std::move(adConfig);
  Request(type);
  co_await RequestEnded(type);
}

WaitUntil AdmobPlatform::RequestEnded(AdType type) const {
  return WaitUntil([this, type] { return !IsRequestPending(type); });
}

void AdmobPlatform::RequestInternal(AdType type) {
  if (!_adConfigs[type]) return LoadFailedHandler(type);
  DropAd(type);
  // A copy, because another request can overwrite _adConfigs before this answer arrives;
  // OnAdLoaded then puts the right bid back.
  const AdConfig asked = *_adConfigs[type];
  const auto onAnswer = [this, type, asked](const std::shared_ptr<GoogleAd>& ad, const GoogleAdError&) {
    ad ? OnAdLoaded(type, asked, ad) : LoadFailedHandler(type);
  };
  const GoogleAdFormat format = type == AdType::Rewarded ? GoogleAdFormat::Rewarded : GoogleAdFormat::Interstitial;
  _sdk->Load(format, asked.PlacementId, Guarded(this, onAnswer));
}

// Loads can overlap, and then the first to arrive is kept.
void AdmobPlatform::OnAdLoaded(AdType type, const AdConfig& asked, const std::shared_ptr<GoogleAd>& ad) {
  // Without this test, the same ad delivered twice would be taken for a surplus one below and
  // destroyed while in use.
  if (ad == _ads[type]) return;
  if (HoldsAd(type)) {
    ad->Destroy();
    return ClearRequest(type);
  }
  DropAd(type);
  _ads[type] = ad;
  _adConfigs[type] = asked;
  const OptionalAdInfo info = DescribeAd(*ad, type, asked.PlacementId);
  HearAd(type, *ad, info);
  LoadedHandler(type, info);
}

void AdmobPlatform::HearAd(AdType type, GoogleAd& ad, const OptionalAdInfo& info) {
  ad.OnOpened.Subscribe(this, [this, type, info] { OpenedHandler(type, info); });
  ad.OnPaid.Subscribe(this, [this, type, info](const GoogleAdValue& value) { OnAdPaid(type, info, value); });
  ad.OnClosed.Subscribe(this, [this, type, info] { ClosedHandler(type, info); });
  ad.OnFailed.Subscribe(this, [this, type] { ShowFailedHandler(type); });
}

// What a dropped ad still reports must not be taken for its successor's.
void AdmobPlatform::DropAd(AdType type) {
  // The slot is emptied first, so that nothing finds the ad in _ads while it is being taken apart.
  const std::shared_ptr<GoogleAd> ad = std::exchange(_ads[type], nullptr);
  if (!ad) return;
  ad->OnOpened.Unsubscribe(this);
  ad->OnPaid.Unsubscribe(this);
  ad->OnClosed.Unsubscribe(this);
  ad->OnFailed.Unsubscribe(this);
  ad->Destroy();
}

// Google pays for a video at its impression, also for one that is skipped: only the SDK's word earns the reward.
void AdmobPlatform::ShowInternal(AdType type) {
  Action<> onEarnedReward;
  if (type == AdType::Rewarded) onEarnedReward = Guarded(this, &AdmobPlatform::RewardedVideoGetRewardHandler);
  _ads[type]->Show(std::move(onEarnedReward));
}

// The info comes by value, so the price is written to a copy. An ad paid with 2500 micros reports
// a revenue of 0.0025.
void AdmobPlatform::OnAdPaid(AdType type, OptionalAdInfo info, const GoogleAdValue& value) {
  if (!info) return;
  info->Revenue = static_cast<double>(value.Micros) / kMicrosPerUnit;
  info->ApplovinRevenuePrecision = value.Precision;
  if (!value.CurrencyCode.empty()) info->Currency = value.CurrencyCode;
  ImpressionHandler(type, *info);
}

double AdmobPlatform::GetCurrentRevenue(AdType type) {
  if (!IsReady(type)) return 0;
  // Bids are in micros too: 2,500,000 gives 2.5. A ready interstitial with a bid of 0 gives
  // 0.0001, a rewarded video 0.
  const double revenue = _adConfigs[type]->Revenue / kMicrosPerUnit;
  return type == AdType::Interstitial && revenue <= 0 ? kLeastInterstitialRevenue : revenue;
}

}  // namespace Kavento::Faceton
