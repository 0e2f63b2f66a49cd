/*
 * Picks the mediation SDKs to start from the rule for the attribution network, then from the
 * default rule.
 */
#include "ads/rules/ads_manager_helper.h"

namespace Kavento::Faceton::AdsManagerHelper {

std::vector<MediatorTypes> GetMediatorsListByCurrentAttributionNetwork(const std::map<std::string, std::string>& rules,
                                                                       const std::string& attNetwork) {
  for (const std::string& key : {attNetwork, std::string("default")}) {
    const auto rule = rules.find(key);
    if (rule == rules.end()) continue;
    if (rule->second == "all") return EnumValues<MediatorTypes>();
    // A name that matches no SDK is passed over, so a misspelt network rule falls back to
    // "default", and a misspelt default to max.
    if (const auto mediator = ParseEnum<MediatorTypes>(rule->second)) return {*mediator};
  }
  return {MediatorTypes::max};
}

}  // namespace Kavento::Faceton::AdsManagerHelper
