#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace Kavento {

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };
enum class ConsentGeography { Unknown, Gdpr, Other };

struct MaxSdkConfiguration {
  ConsentDialogState ConsentDialog = ConsentDialogState::Unknown;
  ConsentGeography Geography = ConsentGeography::Unknown;
};

/// The SDK's record of one loaded ad.
struct MaxAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  std::string WaterfallTestName;
  double Revenue = 0;  ///< In US dollars.
  std::string RevenuePrecision;
};

/// The banner at the bottom centre of the screen. Once created it loads and refreshes by itself. Owned by `MaxSdk`.
class MaxBanner {
 public:
  virtual ~MaxBanner() = default;

  virtual void Create(const std::string& adUnitId) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPlacement(const std::string& placement) = 0;
  virtual void SetBackgroundColor(Color color) = 0;
  /// In density-independent units, as is the width; -1 stands for the screen's.
  virtual float AdaptiveHeight(float width = -1) const = 0;

  Event<MaxAdInfo> OnLoaded;
  Event<std::string> OnLoadFailed;
  Event<MaxAdInfo> OnClicked;
  Event<MaxAdInfo> OnRevenuePaid;
};

/// Interstitials or rewarded videos. A load ends in loaded or load-failed. A show ends in display-failed, or runs
/// through displayed, revenue paid, reward (of a video watched to its end) and hidden. Owned by `MaxSdk`.
class MaxFullScreenAds {
 public:
  virtual ~MaxFullScreenAds() = default;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId) = 0;

  Event<MaxAdInfo> OnLoaded;
  Event<std::string> OnLoadFailed;  ///< Carries the error's text, as does `OnDisplayFailed`.
  Event<MaxAdInfo> OnDisplayed;
  Event<std::string> OnDisplayFailed;
  Event<MaxAdInfo> OnClicked;
  Event<MaxAdInfo> OnRevenuePaid;
  Event<MaxAdInfo> OnReceivedReward;
  Event<MaxAdInfo> OnHidden;
};

/// The AppLovin MAX mediation SDK. Its events come on the main thread, never within the call that caused them. Bound in
/// the process container.
class MaxSdk {
 public:
  virtual ~MaxSdk() = default;

  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetVerboseLogging(bool isVerbose) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
  virtual void SetMuted(bool isMuted) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void InitializeSdk() = 0;

  /// Nothing until the SDK is initialised.
  virtual std::optional<MaxSdkConfiguration> GetSdkConfiguration() const = 0;
  virtual void ShowConsentFormForExistingUser(Action<> onComplete) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual bool IsTablet() const = 0;

  virtual MaxBanner& Banner() = 0;
  virtual MaxFullScreenAds& Interstitials() = 0;
  virtual MaxFullScreenAds& RewardedAds() = 0;

  Event<> OnSdkInitialized;
};

}  // namespace Kavento
