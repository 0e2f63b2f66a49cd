#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytics_parameters.h"

namespace Kavento::Faceton {

struct AttributionData;

/// Holds the game's events back until consent is settled, then hands one a frame to the adapters that it is meant for.
/// It lasts as long as the process, and belongs to the main thread.
class AnalyticsPlatformManager {
 public:
  /// Creates the adapters, and starts them after consent.
  static void Init();
  static bool Inited();
  static void FirebaseInited();

  /// Stamps the event with the present session id. `threadUnsafe` delivers it at once.
  static void SendEvent(const std::string& eventKey, AnalyticsParameters parameters = {},
                        Analytics analytics = Analytics::All, bool threadUnsafe = false);
  /// Sends nothing once the settings store has `saveKey`, which defaults to the event's name.
  static void SendEventOnce(const std::string& eventKey, AnalyticsParameters parameters = {},
                            const std::string& saveKey = {});

  /// The id for the ad networks; the same for as long as the settings store lasts.
  static std::string GetUserId();
  /// Answers at once when the attribution is stored; with nothing when none is known.
  static void GetAttributionData(Action<const std::optional<AttributionData>&> callback);
};

}  // namespace Kavento::Faceton
