#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Kavento {

enum class GoogleAdFormat { Interstitial, Rewarded };

struct GoogleAdError {
  int Code = 0;
  std::string Message;
};

/// What an impression earned.
struct GoogleAdValue {
  int64_t Micros = 0;
  std::string Precision;
  std::string CurrencyCode;
};

struct GoogleResponseInfo {
  std::string AdSourceName;  ///< Of the adapter that filled the ad.
};

/// One loaded full-screen ad, good for one showing, shared between the SDK and whoever loaded it. A show ends in
/// failed, or runs through opened, impression, paid, reward (of a video watched to its end) and closed.
class GoogleAd {
 public:
  virtual ~GoogleAd() = default;

  virtual bool CanShowAd() const = 0;
  virtual void Show(Action<> onEarnedReward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::optional<GoogleResponseInfo> GetResponseInfo() const = 0;

  Event<> OnOpened;
  Event<> OnImpressionRecorded;
  Event<GoogleAdValue> OnPaid;
  Event<> OnClicked;
  Event<> OnClosed;
  Event<GoogleAdError> OnFailed;
};

/// The Google Mobile Ads SDK. Callbacks and events come on the main thread, never within the call that caused them.
/// Bound in the process container.
class GoogleMobileAds {
 public:
  /// Either the ad or, with a null ad, the error.
  using LoadCallback = Action<std::shared_ptr<GoogleAd>, const GoogleAdError&>;

  virtual ~GoogleMobileAds() = default;

  virtual void SetDefaultRequestConfiguration() = 0;
  virtual void Initialize(Action<> onComplete) = 0;
  virtual void Load(GoogleAdFormat format, const std::string& adUnitId, LoadCallback callback) = 0;
};

}  // namespace Kavento
