#pragma once

#include <vector>

#include "engine/core/injected.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_platform.h"

namespace Kavento::Faceton {

/// Delivers to Firebase Analytics. Events wait here until Firebase is ready, and then leave in their order.
class FirebaseAnalyticsPlatform : public AnalyticsPlatform {
 public:
  /// In characters.
  static constexpr int kMaxStringLengthParameter = 90;

  Analytics Target() const override { return Analytics::Firebase; }
  void FirebaseInited() override;
  void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;

 private:
  struct EventData {
    std::string Name;
    std::vector<FirebaseParameter> Parameters;
  };

  void CheckWaitingList();

  Injected<FirebaseAnalytics> _firebase;
  std::vector<EventData> _waitingList;
  bool _initialized = false;
};

}  // namespace Kavento::Faceton
