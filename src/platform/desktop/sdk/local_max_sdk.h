#pragma once

#include <set>

#include "engine/core/service.h"
#include "platform/max_sdk.h"

namespace Kavento {

/// The banner card, which shows once it is both loaded and wanted.
class LocalMaxBanner : public Object, public MaxBanner {
 public:
  void Create(const std::string& adUnitId) override;
  void Show() override { SetWanted(true); }
  void Hide() override { SetWanted(false); }
  void SetPlacement(const std::string& placement) override { _placement = placement; }
  void SetBackgroundColor(Color) override {}
  float AdaptiveHeight(float width) const override;

 private:
  void OnLoadAnswer(bool isFilled);
  void SetWanted(bool isWanted);
  MaxAdInfo Info() const;

  std::string _adUnitId;
  std::string _placement;
  bool _isLoaded = false;
  bool _isWanted = false;
  bool _isPaid = false;
};

/// The full-screen cards of one format.
class LocalMaxFullScreenAds : public Object, public MaxFullScreenAds {
 public:
  explicit LocalMaxFullScreenAds(bool isRewarded) : _isRewarded(isRewarded) {}

  void Load(const std::string& adUnitId) override;
  bool IsReady(const std::string& adUnitId) const override { return _loaded.contains(adUnitId); }
  void Show(const std::string& adUnitId) override;

 private:
  MaxAdInfo Info(const std::string& adUnitId) const;

  bool _isRewarded;
  std::set<std::string> _loaded;
};

/// Mediates among the game's own cards, so it has no use for keys, ids or consent. A failed initialisation still
/// finishes, but leaves it without a configuration.
class LocalMaxSdk : public Service, public MaxSdk {
 public:
  void SetDoNotSell(bool) override {}
  void SetVerboseLogging(bool) override {}
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) override {}
  void SetMuted(bool) override {}
  void SetHasUserConsent(bool hasConsent) override { HasUserConsent = hasConsent; }
  void InitializeSdk() override;

  std::optional<MaxSdkConfiguration> GetSdkConfiguration() const override;
  void ShowConsentFormForExistingUser(Action<> onComplete) override;
  void ShowMediationDebugger() override;
  bool IsTablet() const override;

  MaxBanner& Banner() override { return _banner; }
  MaxFullScreenAds& Interstitials() override { return _interstitials; }
  MaxFullScreenAds& RewardedAds() override { return _rewardedAds; }

  std::optional<bool> HasUserConsent;

 private:
  LocalMaxBanner _banner;
  LocalMaxFullScreenAds _interstitials{false};
  LocalMaxFullScreenAds _rewardedAds{true};
  bool _isConfigured = false;
};

}  // namespace Kavento
