#pragma once

#include <map>

#include "ads/vocabulary/ad_types.h"

namespace Kavento::Faceton {

// The ways in which a game can add to the ad rules. A hook that is not set lets everything pass.

using AdsCondition = std::function<bool()>;
/// Asked before every show. When it refuses an interstitial, it must answer the callback that it was given.
using AdsConsentCheck = std::function<bool(Action<bool>)>;
using AdsPopupShower = std::function<IAdsInterstitialPopup&()>;
/// The kinds that may stand in for a rewarded video; none when it is not set.
using RewardOrInterCondition = std::function<std::map<AdType, bool>()>;

}  // namespace Kavento::Faceton
