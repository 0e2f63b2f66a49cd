#pragma once

#include <deque>
#include <map>

#include "engine/core/service.h"

namespace Kavento {

/// The calls whose answer a test can choose.
enum class SdkCall {
  FirebaseDependencies,
  RemoteDefaults,
  RemoteFetch,
  MessagingToken,
  AdvertisingId,
  AdjustDeviceId,
  AdjustAttribution,
  FacebookInit,
  Permission,
  Java,  ///< It answers within the call, so it can only fail.
  SilentSignIn,
  ManualSignIn,
  CloudList,
  CloudOpen,
  CloudCommit,
  CloudRead,
  CloudDelete,
  MaxInit,
  MaxBannerLoad,
  MaxLoad,
  MaxShow,
  GoogleInit,
  GoogleLoad,
  GoogleShow,
};

/// How one call is answered. As it stands: once, favourably, in the next frame.
struct SdkAnswer {
  static SdkAnswer Failure() { return {.Succeeds = false}; }
  static SdkAnswer Silence() { return {.Times = 0}; }
  static SdkAnswer Late(double seconds) { return {.Delay = seconds}; }
  static SdkAnswer Doubled() { return {.Times = 2}; }

  bool Succeeds = true;
  double Delay = 0;
  int Times = 1;
};

/// Decides how the local services answer, so that tests can make them fail, hang, or answer late or twice. Bound in the
/// process container.
class SdkScript : public Service {
 public:
  void Always(SdkCall call, SdkAnswer answer) { _standing[call] = answer; }
  /// For one call; several queue up, and come before what `Always` said.
  void Next(SdkCall call, SdkAnswer answer) { _upcoming[call].push_back(answer); }
  /// For the calls about which nothing else was said.
  void Otherwise(std::function<SdkAnswer(SdkCall)> decide) { _decide = std::move(decide); }
  void Clear();

  /// How often the call was made.
  int Count(SdkCall call) { return _counts[call]; }

  /// For the services: counts a call and says how to answer it.
  SdkAnswer Take(SdkCall call);
  /// Calls `reply`, with whether it succeeded, in a later frame.
  void Answer(SdkCall call, Action<bool> reply) { Deliver(Take(call), std::move(reply)); }
  void Deliver(SdkAnswer answer, Action<bool> reply);

 private:
  Routine CoDeliverLate(SdkAnswer answer, Action<bool> reply);

  std::map<SdkCall, SdkAnswer> _standing;
  std::map<SdkCall, std::deque<SdkAnswer>> _upcoming;
  std::function<SdkAnswer(SdkCall)> _decide;
  std::map<SdkCall, int> _counts;
};

}  // namespace Kavento
