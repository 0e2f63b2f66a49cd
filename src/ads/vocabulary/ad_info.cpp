/*
 * Merges analytics parameters into an ad's description and formats its main fields as one line of
 * text, with revenue in whole currency units.
 */
#include "ads/vocabulary/ad_info.h"

#include <fmt/format.h>

namespace Kavento::Faceton {

void AdInfo::AddCustomAnalyticsParameters(const AnalyticsParameters& parameters) {
  for (const auto& [name, value] : parameters) CustomAnalyticsParameters[name] = value;
}

std::string AdInfo::ToString() const {
  return fmt::format("AdInfo Platform: {0}; NetworkName: {1}; Revenue: {2}; Currency: {3};", Platform, NetworkName,
                     Revenue, Currency);
}

}  // namespace Kavento::Faceton
