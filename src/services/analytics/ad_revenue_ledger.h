#pragma once

#include <string>

/// Adds up what the ads earn, in the settings store, and reports each sum that reaches its remote threshold.
namespace Kavento::Faceton::AdRevenueLedger {

/// One impression, in US dollars. It sends at most one event of each kind, however far it overshoots.
void Book(double revenue);

/// The thresholds of the stepped sum, as a JSON array. An installation keeps the first list that it fetched.
std::string RevenueThresholdStep();

}  // namespace Kavento::Faceton::AdRevenueLedger
