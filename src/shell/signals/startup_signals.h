#pragma once

// The signals of the start-up.

namespace Kavento::Faceton {

/// The dependency check ended; `IsComplete` when Firebase is available.
struct FirebaseInitializeSignal {
  bool IsComplete = false;
};

struct FirebaseAnalyticsInitializeSignal {};

/// The round of remote configuration ended. Fired once per process.
struct FirebaseRemoteConfigInitializeSignal {
  bool FetchSuccess = false;
};

/// Makes My Works the tab that the main menu starts on.
struct OpenMyWorksFromNotificationSignal {};

}  // namespace Kavento::Faceton
