/*
 * Turns ad impressions, auction results and rewards into analytics events. A per-format impression
 * first has its revenue booked on the main thread, and then becomes an event only if its ad type
 * maps to an event name. The general impression, auction and potential events are addressed to
 * Firebase alone, whereas the per-format impression goes to every target.
 */
#include "ads/vocabulary/ad_state.h"
#include "engine/core/string_utils.h"
#include "engine/core/workers.h"
#include "services/analytics/ad_revenue_ledger.h"
#include "services/analytics/analytics_manager.h"

namespace Kavento::Faceton {
namespace {

/// Null for a banner.
const char* ImpressionEventOf(std::string_view adType) {
  // Lower-casing makes the match ignore case. "interstitial" is tested first, so a type holding
  // both words, such as "Rewarded_Interstitial", counts as an interstitial.
  const std::string type = ToLowerAscii(adType);
  if (type.find("interstitial") != type.npos) return "ads_interstitial_impression";
  return type.find("reward") != type.npos ? "ads_rewarded_impression" : nullptr;
}

}  // namespace

void AnalyticsManager::SendAdImpression(const AdImpressionReport& impression) {
  // Booking stands before the name check, so a banner's revenue is counted although it sends no
  // event. The revenue is captured by value because the posted task may run after `impression` is
  // gone.
  MainThread::Post([revenue = impression.Revenue] { AdRevenueLedger::Book(revenue); });
  const char* const eventName = ImpressionEventOf(impression.AdType);
  if (!eventName) return;
  LogEvent(eventName,
           {{"revenue", impression.Revenue},
            {"ad_type", impression.AdType},
            {"placement", impression.Placement},
            {"adunit_id", impression.AdUnitId},
            {"network_name", impression.NetworkName},
            {"network_placement_id", impression.NetworkPlacementId},
            {"precision", impression.Precision}},
           Analytics::All, true);
}

void AnalyticsManager::SendGlobalImpression(const std::string& networkName, const std::string& adUnitId,
                                            const std::string& adFormat, double revenue) {
  // The currency is a constant and nothing converts the amount, so `revenue` must already be in US
  // dollars.
  LogEvent("ad_impression",
           {{"ad_platform", "AppLovin"},
            {"ad_source", networkName},
            {"ad_unit_name", adUnitId},
            {"ad_format", adFormat},
            {"value", revenue},
            {"currency", "USD"}},
           Analytics::Firebase, true);
}

void AnalyticsManager::SendInterstitialAuction(float admobMultiplier, double admobPrice, double applovinPrice,
                                               const std::string& adUnit) {
  // The key "static" carries the AdMob price and "video" the AppLovin price.
  LogEvent("ads_interstitial_auction",
           {{"multiplier", admobMultiplier}, {"static", admobPrice}, {"video", applovinPrice}, {"adunit", adUnit}},
           Analytics::Firebase);
}

void AnalyticsManager::SendInterstitialPotential(const std::string& placement, AdState adState) {
  LogEvent("ads_interstitial_potential", {{"placement", placement}, {"type", EnumName(adState)}}, Analytics::Firebase);
}

void AnalyticsManager::SendRewardedPotential(const std::string& placement, AdState adState) {
  LogEvent("ads_rewarded_potential", {{"placement", placement}, {"type", EnumName(adState)}}, Analytics::Firebase);
}

void AnalyticsManager::LogRewardReceived(const std::string& placement, double revenue) {
  LogEvent("ads_rewarded_received", {{"placement", placement}, {"revenue", revenue}});
}

}  // namespace Kavento::Faceton
