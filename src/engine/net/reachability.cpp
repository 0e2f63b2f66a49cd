/*
 * Judges the network by the device's interfaces and keeps the answer for a second, so that
 * frequent callers seldom cause a system call. A forced status comes before both.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Kavento {
namespace {

constexpr std::chrono::seconds kAnswerLifetime{1};
constexpr std::string_view kModemPrefix = "ww";

// An interface may be listed without an address, hence the null check. Loopback is left out
// because it runs without any network.
bool IsConnected(const ifaddrs& interface) {
  const bool hasAddress =
      interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

NetworkReachability AskInterfaces() {
  ifaddrs* interfaces = nullptr;
  // Where a sandbox hides the interfaces, requests are left to find out.
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
  auto best = NetworkReachability::NotReachable;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    if (!IsConnected(*interface)) continue;
    const bool isModem = std::string_view(interface->ifa_name).starts_with(kModemPrefix);
    // Relies on the order of the enumerators: a local network outranks a modem, and either
    // outranks none.
    best = std::max(best, isModem ? NetworkReachability::ReachableViaCarrierDataNetwork
                                  : NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

NetworkReachability Reachability::Status() {
  if (_forced) return *_forced;
  // `_foundUntil` starts at the clock's epoch, so the first call asks.
  if (const auto now = std::chrono::steady_clock::now(); now >= _foundUntil) {
    _found = AskInterfaces();
    _foundUntil = now + kAnswerLifetime;
  }
  return _found;
}

}  // namespace Kavento
