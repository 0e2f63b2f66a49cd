#pragma once

#include <atomic>

namespace Kavento::Faceton {

/// The process's debug switches, which the hidden controls of the settings dialog flip. Safe on any thread.
class DebugModeManager {
 public:
  static bool isDebugBuild() { return _forceDebug; }
  static bool isManualDebugBuild() { return _forceDebug; }
  static bool isEnableLogging() { return isDebugBuild() || EnableLoggingInRC; }
  static bool isProdAdsKeys() { return !isDebugBuild(); }
  static bool isDisableAds() { return false; }

  static void SetDebug(bool value) { _forceDebug = value; }

  /// Logs as in debug mode, and changes nothing else.
  static inline std::atomic<bool> EnableLoggingInRC = false;

 private:
  static inline std::atomic<bool> _forceDebug = false;
};

}  // namespace Kavento::Faceton
