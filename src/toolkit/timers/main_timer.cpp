/*
 * Keeps two sets of keyed callbacks on one persistent component: dated calls in a vector and
 * countdowns in a map. In a frame, Update raises the per-second events first, then runs the dated
 * calls that are due, then counts the waits down. Callbacks may change either set while it is
 * being walked, so an entry is taken out before its callback runs.
 */
#include "toolkit/timers/main_timer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {
namespace {

// The remainder carries over, so a long frame raises several times: with 0.2 left and 2.5 elapsed,
// -2.3 takes three raises and leaves 0.7.
void RaiseEverySecond(float& secondLeft, float elapsed, Event<>& event) {
  for (secondLeft -= elapsed; secondLeft < 0; secondLeft += 1) event.Raise();
}

void RunCallback(const Action<>& action) {
  if (action) Log::Catching(action);
}

}  // namespace

MainTimer& MainTimer::Existing() {
  if (!_instance) _instance = CreatePersistent<MainTimer>();
  return *_instance;
}

void MainTimer::Subscribe(std::string key, Action<> action, DateTime dateTime) {
  // Clearing the key first keeps it to one dated call at most.
  Unsubscribe(key);
  Existing()._subscribes.push_back({std::move(action), dateTime, std::move(key)});
}

bool MainTimer::SubscribeNew(std::string key, Action<> action, DateTime dateTime) {
  if (ExistSubscription(key)) return false;
  Subscribe(std::move(key), std::move(action), dateTime);
  return true;
}

bool MainTimer::Unsubscribe(std::string_view key) {
  return _instance && std::erase_if(_instance->_subscribes, [key](const TimeCall& call) { return call.Id == key; }) > 0;
}

bool MainTimer::ExistSubscription(std::string_view key) {
  return _instance && std::ranges::count(_instance->_subscribes, key, &TimeCall::Id) > 0;
}

void MainTimer::WaitAndCall(std::string key, float wait, Action<> callback) {
  Existing()._waitCalls.insert_or_assign(std::move(key), WaitCall{std::move(callback), wait});
}

void MainTimer::RemoveWaiter(const std::string& key) {
  if (_instance) _instance->_waitCalls.erase(key);
}

void MainTimer::Update() {
  const DateTime now = DateTime::Now();
  RaiseEverySecond(_unscaledSecondLeft, Time::UnscaledDelta(), EverySecondTime);
  RaiseEverySecond(_scaledSecondLeft, Time::Delta(), EverySecondTimeForeground);
  RunDueCalls(now);
  CountWaitersDown();
}

// The call that moves into the place of one that ran waits a frame, so one that subscribes again cannot spin.
void MainTimer::RunDueCalls(DateTime now) {
  for (size_t i = 0; i < _subscribes.size(); ++i) {
    if (_subscribes[i].CallTime >= now) continue;
    // A copy, because the next line destroys the entry whose callback is still to run.
    const TimeCall due = _subscribes[i];
    // Comes before the call; afterwards it would remove what the callback had subscribed under the
    // same key.
    Unsubscribe(due.Id);
    RunCallback(due.Call);
  }
}

void MainTimer::CountWaitersDown() {
  // The keys are copied because callbacks may add or remove waiters; one that is gone by its turn
  // is skipped.
  std::vector<std::string> keys;
  for (const auto& [key, waiter] : _waitCalls) keys.push_back(key);
  for (const std::string& key : keys) {
    auto waiter = _waitCalls.find(key);
    if (waiter == _waitCalls.end()) continue;
    waiter.value().WaitLeft -= Time::Delta();
    if (waiter->second.WaitLeft > 0) continue;
    const Action<> callback = std::move(waiter.value().Call);
    _waitCalls.erase(waiter);
    RunCallback(callback);
  }
}

}  // namespace Kavento::Faceton
