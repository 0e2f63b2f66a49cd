/*
 * Tries fixed interstitial units from high to low until one loads, and settles by a draw whether
 * that ad or another platform's is shown. A request starts one waterfall, which loads each tier
 * through the base class, so the interstitial entry of _adConfigs names the current tier. The
 * multipliers serve twice: a negative one takes its tier out of the waterfall, and the current
 * tier's is the chance in the draw.
 */
#include "ads/google/admob_static_platform.h"

#include "engine/core/random.h"
#include "platform/service_settings.h"
#include "services/analytics/analytics_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr char kHighTier[] = "admob_high";
constexpr char kMidTier[] = "admob_mid";
constexpr char kLowTier[] = "admob_low";
/// The winner's name when the draw goes to the mediation SDK.
constexpr char kOtherWinner[] = "max";
constexpr double kSecondsBetweenTiers = 1;

AdConfig Tier(int id, std::string adUnitId, std::string name) {
  return {
      .Id = id, .Network = AdConfig::kAdmobStaticNetwork, .PlacementId = std::move(adUnitId), .Name = std::move(name)};
}

}  // namespace

// Google's SDK is started by the sibling that loads by bid.
void AdmobStaticPlatform::InitializeInternal() {
  const AdmobStaticKeys& keys = Inject<ServiceSettings>().Waterfall;
  _tiers = {Tier(0, keys.InterHigh, kHighTier), Tier(1, keys.InterMid, kMidTier), Tier(2, keys.InterLow, kLowTier)};
  InitedHandler();
}

void AdmobStaticPlatform::RequestInternal(AdType type) {
  if (type == AdType::Interstitial) StartRoutine(CoWaterfall());
}

// Only the first answer is waited for; after it, the tiers are asked a second apart.
Routine AdmobStaticPlatform::CoWaterfall() {
  for (const AdConfig& tier : _tiers) {
    // A tier with multiplier 0 still loads, but then wins only when it is ready and the other
    // platform is not.
    if (tier.PlacementId.empty() || GetAdmobMultiplierByConfigName(tier.Name) < 0) continue;
    co_await RequestByAdConfig(AdType::Interstitial, tier);
    co_await RealSeconds(kSecondsBetweenTiers);
    // Tested after the pause, so an ad that arrives during that second still ends the waterfall.
    if (HoldsAd(AdType::Interstitial)) break;
  }
  // Needed when every tier was skipped, as no answer has ended the request then.
  ClearRequest(AdType::Interstitial);
}

Routine AdmobStaticPlatform::RequestByAdConfig(AdType type, AdConfig adConfig) {
  if (type == AdType::Rewarded) {
    co_await AdmobPlatform::RequestByAdConfig(type, std::move(adConfig));
  } else if (!HoldsAd(type)) {
    // The whole waterfall is one request, so a tier goes past the throttle.
    _adConfigs[type] = std::move(adConfig);
    // The qualified name matters: a plain call would reach this class's override and start another
    // waterfall.
    AdmobPlatform::RequestInternal(type);
    co_await RequestEnded(type);
  }
}

float AdmobStaticPlatform::GetAdmobMultiplierByConfigName(std::string_view configName) const {
  if (configName.empty()) return -1;
  if (configName == kHighTier) return _admobMultiplierConfig.High;
  if (configName == kMidTier) return _admobMultiplierConfig.Mid;
  if (configName == kLowTier) return _admobMultiplierConfig.Low;
  return 0;
}

std::string AdmobStaticPlatform::GetAdUnitName() const {
  return _adConfigs.Interstitial ? _adConfigs.Interstitial->Name : std::string();
}

bool AdmobStaticPlatform::ShowInterstitialByConditions(const std::string& placement, bool otherPlatformInterReady,
                                                       double otherPlatformInterPrice, Action<> closeCallback) {
  if (!_adConfigs.Interstitial) return false;
  const float draw = Random::Value();
  const float multiplier = GetAdmobMultiplierByConfigName(GetAdUnitName());
  const bool isReady = IsReady(AdType::Interstitial);
  // Readiness decides if only one side has an ad. Otherwise the draw does: with a multiplier of
  // 0.3, a draw of 0.25 wins and one of 0.6 loses. A multiplier of -1 loses any draw.
  const bool wins = isReady == otherPlatformInterReady ? draw < multiplier : isReady;

  // Reported before showing, so the record tells who won the draw, not whether an ad appeared.
  AnalyticsManager::SendInterstitialAuction(multiplier, GetCurrentRevenue(AdType::Interstitial),
                                            otherPlatformInterPrice, wins ? GetAdUnitName() : kOtherWinner);
  return wins && Show(AdType::Interstitial, placement, {.CloseCallback = std::move(closeCallback)});
}

}  // namespace Kavento::Faceton
