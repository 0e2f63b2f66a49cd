#pragma once

#include <string>
#include <vector>

namespace Kavento {

struct AttributionKeys {
  std::string AppToken = "mq4r7wtz2kpb";
  std::vector<std::string> UrlDomains;
  std::string FacebookAppId;
};

/// An empty `SdkKey` means that no keys are set.
struct MaxKeys {
  std::string SdkKey = "local";
  std::string Banner = "local-banner";
  std::string Interstitial = "local-interstitial";
  std::string Rewarded = "local-rewarded";
  std::vector<std::string> TestDevices;
  bool VerboseLogging = false;
  bool Muted = true;
};

/// The interstitial units of Google's static waterfall, by falling price. An empty one is skipped.
struct WaterfallKeys {
  std::string High = "local-high";
  std::string Mid = "local-mid";
  std::string Low = "local-low";
};

/// The keys and addresses of the outside services, which belong to an installation and not to the code
/// (docs/services.md). Bound in the process container.
struct ServiceSettings {
  std::vector<std::string> ContentServers;  ///< Base addresses, tried in this order. With none the game is offline.
  std::string BiddingUrl;                   ///< With none, no bids are asked for.
  std::string FacebookPageId;               ///< Of the page that gives away bonus pictures, if there is one.
  AttributionKeys Attribution;
  MaxKeys Max;
  WaterfallKeys Waterfall;
};

}  // namespace Kavento
