#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"

namespace Kavento {

enum class AdjustEnvironment { Sandbox, Production };

struct AdjustConfig {
  std::string AppToken;
  AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
  std::vector<std::string> UrlStrategyDomains;
  bool UseSubdomains = false;
  bool IsDataResidency = false;
  bool IsSendingInBackgroundEnabled = false;
  bool IsLogSuppressed = false;
  std::string FacebookAppId;
};

struct AdjustEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  std::string Token;
  Parameters CallbackParameters;
  Parameters PartnerParameters;
};

struct AdjustAdRevenue {
  std::string Source;
  double Revenue = 0;
  std::string Currency;
  std::string Network;
  std::string Unit;
  std::string Placement;
};

/// Where an installation came from.
struct AdjustAttribution {
  std::optional<std::string> Network;
  std::optional<std::string> Campaign;
  std::optional<std::string> Creative;
};

/// The attribution service. It tracks nothing before `Start`; tracking may be called from any thread, and callbacks
/// come on the main one. Bound in the process container.
class AdjustSdk {
 public:
  virtual ~AdjustSdk() = default;

  virtual void Start(const AdjustConfig& config) = 0;
  /// Answers an empty text while the service knows no id.
  virtual void GetDeviceId(Action<const std::string&> callback) = 0;
  virtual void GetAttribution(Action<const std::optional<AdjustAttribution>&> callback) = 0;
  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
  virtual void SetPushToken(const std::string& token) = 0;
  virtual void GdprForgetMe() = 0;
};

}  // namespace Kavento
