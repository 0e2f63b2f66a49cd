#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Calls back at a date or after a wait, by key. It creates itself at its first use and survives scene loads, so a
/// callback that uses an object is Guarded by it.
class MainTimer : public Component {
 public:
  static constexpr char WAITER_START_INTER[] = "inter_start";
  static constexpr char WAITER_INTERNET_CHECKER[] = "internet_checker";

  /// Calls once the local clock is past `dateTime`, in place of whatever was pending under the key.
  static void Subscribe(std::string key, Action<> action, DateTime dateTime);
  /// The same, unless something is pending under the key; answers whether it subscribed.
  static bool SubscribeNew(std::string key, Action<> action, DateTime dateTime);
  static bool Unsubscribe(std::string_view key);
  static bool ExistSubscription(std::string_view key);

  /// Calls after `wait` seconds of scaled time, in place of whatever was waiting under the key.
  static void WaitAndCall(std::string key, float wait, Action<> callback);
  static void RemoveWaiter(const std::string& key);

  /// Raised for every second of unscaled and of scaled time, once the timer exists.
  static inline Event<> EverySecondTime;
  static inline Event<> EverySecondTimeForeground;

 private:
  struct TimeCall {
    Action<> Call;
    DateTime CallTime;
    std::string Id;
  };

  struct WaitCall {
    Action<> Call;
    float WaitLeft = 0;
  };

  static MainTimer& Existing();

  void Update() override;
  void RunDueCalls(DateTime now);
  void CountWaitersDown();

  static inline Handle<MainTimer> _instance;

  std::vector<TimeCall> _subscribes;
  OrderedMap<std::string, WaitCall> _waitCalls;
  float _unscaledSecondLeft = 1;
  float _scaledSecondLeft = 1;
};

}  // namespace Kavento::Faceton
