#pragma once

#include <chrono>
#include <optional>

namespace Kavento {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device is on a network at all; not whether any server answers. Bound in the process container.
class Reachability {
 public:
  /// Cheap enough to ask every frame.
  NetworkReachability Status();
  bool IsReachable() { return Status() != NetworkReachability::NotReachable; }

  /// Answers this, whatever the device's interfaces say.
  void Force(NetworkReachability status) { _forced = status; }

 private:
  std::optional<NetworkReachability> _forced;
  NetworkReachability _found = NetworkReachability::NotReachable;
  std::chrono::steady_clock::time_point _foundUntil;
};

}  // namespace Kavento
