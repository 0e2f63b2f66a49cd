#pragma once

namespace Kavento::Faceton {

/// Reports a main thread that stays blocked for five seconds to the crash reporter.
class AnrCatcher {
 public:
  /// True starts a watchdog, which runs until the game ends. When it cannot be started, that is logged.
  static void Activate(bool isEnable);

  static inline bool IsEnable = false;
};

}  // namespace Kavento::Faceton
