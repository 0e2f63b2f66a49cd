/*
 * Remembers the last known connection state and raises events when it flips. The state comes
 * either from a direct reachability query or from a run of pings on a worker, and both end in
 * SetConnectionResult. A persistent instance polls, and chooses between the two anew in each
 * round, so the mode can change while it runs.
 */
#include "toolkit/timers/network_connection_checker.h"

#include "engine/core/injected.h"
#include "engine/core/workers.h"
#include "engine/net/ping.h"
#include "engine/net/reachability.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

namespace Kavento::Faceton {
namespace {

constexpr double kPollSeconds = 1;
constexpr double kPingPollSeconds = 3;
constexpr int kPingAttempts = 10;
// With ten attempts, a run of pings without an answer can take about 20 seconds.
constexpr std::chrono::milliseconds kPingTimeout{2000};

}  // namespace

const bool NetworkConnectionChecker::_forgottenByEachGame =
    (Runtime::AddFreshStart([] { _isConnected = false; }), true);

bool NetworkConnectionChecker::IsConnectionReachable() {
  const bool isReachable = Inject<Reachability>().IsReachable();
  SetConnectionResult(isReachable);
  return isReachable;
}

bool NetworkConnectionChecker::IsConnected() {
  // The argument counts only if this call creates the instance; an existing one keeps its mode.
  Initialize(false);
  return _instance->_isCheckByPing ? _isConnected : IsConnectionReachable();
}

void NetworkConnectionChecker::Initialize(bool isCheckByPing) {
  if (_instance) return;
  _instance = CreatePersistent<NetworkConnectionChecker>();
  _instance->_isCheckByPing = isCheckByPing;
  _instance->StartRoutine(_instance->CoPoll());
}

void NetworkConnectionChecker::SetInterCheckByPing(bool isCheckByPing) {
  Initialize(isCheckByPing);
  _instance->_isCheckByPing = isCheckByPing;
}

void NetworkConnectionChecker::SetConnectionResult(bool isConnected) {
  // The new state is stored before the events, so handlers that read it see the new one. An
  // unchanged result raises nothing.
  if (std::exchange(_isConnected, isConnected) == isConnected) return;
  (isConnected ? OnInternetConnected : OnInternetDisconnected).Raise();
  OnInternetChanged.Raise();
}

Routine NetworkConnectionChecker::CoPoll() {
  while (true) {
    if (!_isCheckByPing) {
      IsConnectionReachable();
    } else if (!_pingCheck) {
      // A run can outlast the 3 seconds between rounds, so none is started while _pingCheck is
      // set.
      _pingCheck = StartRoutine(CoCheckByPing());
    }
    co_await RealSeconds(_isCheckByPing ? kPingPollSeconds : kPollSeconds);
  }
}

Routine NetworkConnectionChecker::CoCheckByPing() {
  bool answered = false;
  for (int attempt = 0; !answered && attempt < kPingAttempts && Inject<Reachability>().IsReachable(); ++attempt) {
    // The target is copied here, so the worker does not read the shared string.
    answered = co_await RunOnWorker([target = PingTarget] { return Ping(target, kPingTimeout); });
  }
  SetConnectionResult(answered);
}

}  // namespace Kavento::Faceton
