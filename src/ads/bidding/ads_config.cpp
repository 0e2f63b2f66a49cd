/*
 * Turns the bidding server's reply into a sorted configuration and maps its network names to
 * platform names.
 */
#include "ads/bidding/ads_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/google/admob_static_platform.h"
#include "engine/storage/json_record.h"

namespace Kavento::Faceton {

std::string AdConfig::AdPlatformName() const {
  if (Network == kAdmobNetwork) return AdmobPlatform::PlatformName;
  if (Network == kAdmobStaticNetwork) return AdmobStaticPlatform::PlatformName;
  return {};
}

AdsConfig AdsConfig::Parse(std::string_view json) {
  try {
    AdsConfig config = ParseJson<AdsConfig>(json).value_or(AdsConfig());
    // The sort is stable, so placements with the same id keep the order in which the server sent
    // them.
    std::stable_sort(config.Placements.begin(), config.Placements.end(),
                     [](const AdConfig& a, const AdConfig& b) { return a.Id < b.Id; });
    return config;
  } catch (const FormatError&) {
    return {};
  }
}

std::string AdmobMultiplierConfig::ToString() const {
  // Doubled braces print as single ones: {High:0.75 Mid:0.5 Low:0.25}.
  return fmt::format("{{High:{0} Mid:{1} Low:{2}}}", High, Mid, Low);
}

}  // namespace Kavento::Faceton
