#pragma once

#include "ads/google/admob_platform.h"

namespace Kavento::Faceton {

/// Google interstitials from three fixed units of falling price, which compete with the mediation SDKs by a draw.
/// A child of the game's own mediation.
class AdmobStaticPlatform : public AdmobPlatform {
 public:
  static constexpr char PlatformName[] = "AdmobStaticPlatform";

  std::string Name() const override { return PlatformName; }
  Routine RequestByAdConfig(AdType type, AdConfig adConfig) override;

  void SetAdmobMultiplierConfig(const AdmobMultiplierConfig& config) { _admobMultiplierConfig = config; }
  /// -1 for an empty name, and 0 for one that is no tier's.
  float GetAdmobMultiplierByConfigName(std::string_view configName) const;
  /// The current tier's name; empty until one was asked for.
  std::string GetAdUnitName() const;

  /// Holds the auction against another platform, reports it, and shows if it wins. With no current tier it declines.
  bool ShowInterstitialByConditions(const std::string& placement, bool otherPlatformInterReady,
                                    double otherPlatformInterPrice, Action<> closeCallback);

 private:
  void InitializeInternal() override;
  void RequestInternal(AdType type) override;
  Routine CoWaterfall();

  std::vector<AdConfig> _tiers;
  AdmobMultiplierConfig _admobMultiplierConfig;
};

}  // namespace Kavento::Faceton
