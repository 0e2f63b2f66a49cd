/*
 * Chooses the answer to each call by precedence and posts the reply as often as that answer says,
 * once any delay is over.
 */
#include "platform/desktop/sdk_script.h"

#include "engine/core/workers.h"

namespace Kavento {

// The counts stay, so `Count` goes on across a clear.
void SdkScript::Clear() {
  _standing.clear();
  _upcoming.clear();
  _decide = nullptr;
}

SdkAnswer SdkScript::Take(SdkCall call) {
  ++_counts[call];
  if (auto& upcoming = _upcoming[call]; !upcoming.empty()) {
    const SdkAnswer answer = upcoming.front();
    upcoming.pop_front();
    return answer;
  }
  if (_standing.contains(call)) return _standing.at(call);
  return _decide ? _decide(call) : SdkAnswer{};
}

void SdkScript::Deliver(SdkAnswer answer, Action<bool> reply) {
  if (answer.Delay > 0) {
    StartRoutine(CoDeliverLate(answer, std::move(reply)));
    return;
  }
  for (int time = 0; time < answer.Times; ++time) {
    MainThread::Post(Guarded(this, [reply, answer] { reply(answer.Succeeds); }));
  }
}

Routine SdkScript::CoDeliverLate(SdkAnswer answer, Action<bool> reply) {
  // Zeroing the delay lets the second `Deliver` post the reply instead of starting another wait.
  co_await RealSeconds(std::exchange(answer.Delay, 0));
  Deliver(answer, std::move(reply));
}

}  // namespace Kavento
