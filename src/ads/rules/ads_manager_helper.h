#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/vocabulary/ad_types.h"

namespace Kavento::Faceton::AdsManagerHelper {

/// The mediation SDKs to start. A rule maps an attribution network, or "default", to "all" or to one SDK's name.
std::vector<MediatorTypes> GetMediatorsListByCurrentAttributionNetwork(const std::map<std::string, std::string>& rules,
                                                                       const std::string& attNetwork);

}  // namespace Kavento::Faceton::AdsManagerHelper
