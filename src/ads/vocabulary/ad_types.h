#pragma once

#include "engine/core/event.h"
#include "engine/core/named_enum.h"

namespace Kavento::Faceton {

NAMED_ENUM(AdType, int, Banner, Interstitial, Rewarded);

/// The two kinds that are loaded, shown once and loaded again.
inline constexpr AdType kFullScreenAdTypes[] = {AdType::Interstitial, AdType::Rewarded};

/// The answer to a request for a rewarded video.
NAMED_ENUM(RewardResult, uint8_t, Finished, DisabledVideo, Canceled, NotReady, NoInternet, NoRewardNoInter);

/// A player who is offline gets the reward without the video.
constexpr bool GrantsReward(RewardResult result) {
  return result == RewardResult::Finished || result == RewardResult::NoInternet;
}

/// The mediation SDKs, named as in the rules that choose among them.
NAMED_ENUM(MediatorTypes, int, max, ironsource);

/// A notice that precedes an interstitial, which starts when it closes. Its screen owns it.
class IAdsInterstitialPopup {
 public:
  virtual ~IAdsInterstitialPopup() = default;

  Event<> OnClosed;
};

}  // namespace Kavento::Faceton
