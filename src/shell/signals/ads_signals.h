#pragma once

// What the screens hear of advertising.

namespace Kavento::Faceton {

/// `Show`: the banner should be visible now. `Really`: it was before this update.
struct AdsBannerViewSignal {
  bool Show = false;
  bool Really = false;
};

struct AdsBannerPlaceholderViewSignal {};

/// Fired half a second after the interstitial has closed.
struct OnInterstitialClosedSignal {};

struct OnRewardedVideoLoadedSignal {};
struct OnRewardedVideoShowSignal {};

}  // namespace Kavento::Faceton
