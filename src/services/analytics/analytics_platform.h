#pragma once

#include <string>

#include "engine/core/object.h"
#include "services/analytics/analytics_parameters.h"

namespace Kavento::Faceton {

/// Delivers events to one analytics service. Owned by `AnalyticsPlatformManager`.
class AnalyticsPlatform : public Object {
 public:
  /// The flag that an event needs to come here.
  virtual Analytics Target() const = 0;

  /// Consent is settled.
  virtual void Init() {}
  virtual void FirebaseInited() {}
  virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Shows the events in the log, for debug mode.
class TestAnalyticsPlatform : public AnalyticsPlatform {
 public:
  Analytics Target() const override { return Analytics::Test; }
  void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

}  // namespace Kavento::Faceton
