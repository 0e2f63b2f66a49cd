#pragma once

#include <string>
#include <vector>

namespace Kavento {

struct AttributionKeys {
  std::string AppToken = "mq4r7wtz2kpb";
  std::vector<std::string> UrlDomains;
  std::string FacebookAppId;
};

/// An empty `ApplovinSdkKey` means that no keys are set.
struct ApplovinKeys {
  std::string ApplovinSdkKey = "local";
  std::string BannerKey = "local-banner";
  std::string InterstitialKey = "local-interstitial";
  std::string RewardedKey = "local-rewarded";
  std::vector<std::string> TestDevices;
  bool EnableVerboseLogging = false;
  bool IsMuted = true;
};

/// The interstitial units of Google's static waterfall, by falling price. An empty one is skipped.
struct AdmobStaticKeys {
  std::string InterHigh = "local-high";
  std::string InterMid = "local-mid";
  std::string InterLow = "local-low";
};

/// The keys and addresses of the outside services, which belong to an installation and not to the code
/// (docs/services.md). Bound in the process container.
struct ServiceSettings {
  std::vector<std::string> ContentServers;  ///< Base addresses, tried in this order. With none the game is offline.
  std::string BiddingUrl;                   ///< With none, no bids are asked for.
  std::string FacebookPageId;               ///< Of the page that gives away bonus pictures, if there is one.
  AttributionKeys Attribution;
  ApplovinKeys Max;
  AdmobStaticKeys Waterfall;
};

}  // namespace Kavento
