#pragma once

#include <optional>

#include "engine/core/injected.h"
#include "platform/adjust_sdk.h"
#include "services/analytics/analytics_platform.h"
#include "services/analytics/tokens_mapping.h"

namespace Kavento::Faceton {

/// Delivers the completion milestones and the revenue of full-screen ads to the attribution service.
class AdjustAnalyticsPlatform : public AnalyticsPlatform {
 public:
  Analytics Target() const override { return Analytics::Adjust; }
  void Init() override;
  void FirebaseInited() override;
  void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;

  /// The service's id for this device. While it is empty, each call asks for it anew.
  std::string GetUserId();

 private:
  std::string GetTokenByName(const std::string& name);
  void OnTokenReceived(const std::string& token);

  Injected<AdjustSdk> _adjust;
  std::optional<TokensMapping> _tokens;
  std::string _deviceId;
};

}  // namespace Kavento::Faceton
