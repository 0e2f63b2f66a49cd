#pragma once

#include <string>
#include <vector>

#include "ads/vocabulary/ad_info.h"
#include "ads/vocabulary/ad_types.h"
#include "engine/core/color.h"

namespace Kavento::Faceton {

class IAdsController;

/// A dependent platform never requests an ad by itself: its parent decides when it loads.
enum class AdPlatformDependencyState { Independent, Dependent };

/// The callbacks of one show. Either may be empty, and each runs at most once; the reward comes first.
struct CallbacksData {
  Action<> CloseCallback;
  Action<> RewardedCallback;
};

/// A source of ads: it requests, keeps, shows and expires them. Interstitials and rewarded videos are twins, so an
/// implementation serves both through operations that take the kind. Main thread only.
class IAdsPlatform {
 public:
  /// The events of one full-screen kind.
  struct KindEvents {
    Event<OptionalAdInfo>& Loaded;
    Event<>& LoadFailed;
    Event<OptionalAdInfo>& Shown;
    Event<AdInfo>& ImpressionTracked;
    Event<OptionalAdInfo>& Closed;
    Event<OptionalAdInfo>& Expired;
  };

  virtual ~IAdsPlatform() = default;

  virtual std::string Name() const = 0;
  virtual bool Inited() const = 0;
  virtual void SetController(IAdsController& controller) = 0;
  virtual void SetDependencyState(AdPlatformDependencyState state) = 0;
  /// Only the first call counts.
  virtual void Initialize() = 0;
  virtual void SetConsentState(bool isGranted) = 0;
  /// Requests whatever the rules allow and is missing.
  virtual void RecacheAds() = 0;

  virtual void Request(AdType type) = 0;
  virtual bool IsReady(AdType type) = 0;
  /// True when a show has started, whose close callback is then sure to run. Otherwise that callback has run
  /// already or never will.
  virtual bool Show(AdType type, const std::string& placement, CallbacksData callbacks) = 0;
  /// Loaded ads last this many seconds; for ever when it is 0 or less.
  virtual void SetExpirationTime(AdType type, int seconds) = 0;
  virtual void SetExpired(AdType type) = 0;
  /// Of the loaded ad; 0 and nothing when there is none.
  virtual double GetCurrentRevenue(AdType type) = 0;
  virtual OptionalAdInfo GetAdInfo(AdType type) = 0;

  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void SetBannerBackground(Color) {}
  /// In pixels.
  virtual float GetBannerHeight() const { return 0; }

  KindEvents EventsOf(AdType type);

  Event<> OnInited;

  Event<AdInfo> OnBannerLoaded;
  Event<AdInfo> OnBannerShown;
  Event<AdInfo> OnBannerImpressionTracked;

  Event<OptionalAdInfo> OnInterstitialLoaded;
  Event<> OnInterstitialLoadFailed;
  Event<OptionalAdInfo> OnInterstitialShown;
  Event<AdInfo> OnInterstitialImpressionTracked;
  /// Also after a show that failed, with no record.
  Event<OptionalAdInfo> OnInterstitialClosed;
  Event<OptionalAdInfo> OnInterstitialExpired;

  Event<OptionalAdInfo> OnRewardedLoaded;
  Event<> OnRewardedLoadFailed;
  Event<OptionalAdInfo> OnRewardedShown;
  Event<AdInfo> OnRewardedImpressionTracked;
  Event<OptionalAdInfo> OnRewardedClosed;
  Event<OptionalAdInfo> OnRewardedExpired;
};

/// A platform that starts mediation SDKs.
class IMediatorPlatform {
 public:
  virtual ~IMediatorPlatform() = default;

  virtual void InitializePlatforms(const std::vector<MediatorTypes>& types, const std::string& uid) = 0;
};

}  // namespace Kavento::Faceton
