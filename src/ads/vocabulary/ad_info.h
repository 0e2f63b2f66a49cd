#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytics_parameters.h"

namespace Kavento::Faceton {

inline constexpr double kMicrosPerUnit = 1'000'000;
inline constexpr char kDefaultCurrency[] = "USD";

/// One loaded or shown ad, and what it earns. A text that is not known is empty, unless it says otherwise.
struct AdInfo {
  /// A key that is there already takes the new value.
  void AddCustomAnalyticsParameters(const AnalyticsParameters& parameters);
  std::string ToString() const;

  std::string Platform;
  std::string ADUnitIdentifier;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string AdFormat;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0;  ///< In units of the currency, not in micro-units.
  std::string Currency;
  std::string AbTestName;
  /// Null when the ad has not paid.
  std::optional<std::string> ApplovinRevenuePrecision;
  AnalyticsParameters CustomAnalyticsParameters;
};

/// For the events that an SDK may report without describing the ad.
using OptionalAdInfo = std::optional<AdInfo>;

}  // namespace Kavento::Faceton
