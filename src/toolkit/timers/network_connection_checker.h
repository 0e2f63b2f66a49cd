#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Tells the ads whether there is a network, and raises events when that changes. It notices a change when it is
/// asked or, once initialised, by itself: it then lives on an object that survives scene loads.
class NetworkConnectionChecker : public Component {
 public:
  static bool IsConnectionReachable();
  /// Starts the polling. When that is by ping, answers what the last one found.
  static bool IsConnected();

  /// Starts the polling, unless it runs.
  static void Initialize(bool isCheckByPing);
  static void SetInterCheckByPing(bool isCheckByPing);

  /// The IPv4 address to ping.
  static inline std::string PingTarget;

  static inline Event<> OnInternetConnected;
  static inline Event<> OnInternetDisconnected;
  static inline Event<> OnInternetChanged;

 private:
  static void SetConnectionResult(bool isConnected);

  Routine CoPoll();
  Routine CoCheckByPing();

  static inline Handle<NetworkConnectionChecker> _instance;
  static inline bool _isConnected = false;
  /// Each game finds out for itself whether it is online.
  static const bool _forgottenByEachGame;

  bool _isCheckByPing = false;
  RoutineHandle _pingCheck;
};

}  // namespace Kavento::Faceton
