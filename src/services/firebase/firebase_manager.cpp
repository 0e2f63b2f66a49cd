/*
 * Runs startup as one routine: dependency check, consent, user ids, then the signal, which is also
 * fired with false when the check fails.
 */
#include "services/firebase/firebase_manager.h"

#include "engine/core/reply.h"
#include "engine/core/signal_bus.h"
#include "platform/device_info.h"
#include "platform/firebase.h"
#include "shell/debug/debug_manager.h"
#include "shell/network/zendesk_manager.h"
#include "shell/signals/startup_signals.h"
#include "state/run_state.h"

namespace Kavento::Faceton {

void FirebaseManager::Initialize() {
  Instance = this;
  // A routine under way will fire the signal itself, so a repeated call must not start a second.
  if (_start) return;
  if (_isComplete) {
    _signalBus->Fire(FirebaseInitializeSignal{true});
  } else {
    _start = StartRoutine(CoStart());
  }
}

Routine FirebaseManager::CoStart() {
  Reply<DependencyStatus> status;
  Inject<FirebaseApp>().CheckAndFixDependencies(status.Callback());
  _isComplete = co_await status == DependencyStatus::Available;

  co_await WaitUntil(RunState::GdprAcceptedOrNotNeeded);
  if (_isComplete) co_await CoSetUserIds();
  co_await NextFrame();
  _signalBus->Fire(FirebaseInitializeSignal{_isComplete});
}

Routine FirebaseManager::CoSetUserIds() {
  Reply<AdvertisingId> answer;
  AdvertisingId advertising;
  // Without an accepted request there is no answer to wait for; the id stays empty and analytics
  // gets the support id.
  if (Inject<DeviceInfo>().RequestAdvertisingId(answer.Callback())) advertising = co_await answer;

  const std::string userId = ZendeskManager::GetUserId();
  const bool mayTrack = advertising.IsTrackingEnabled && !advertising.Id.empty();
  // Caught here so that a failing SDK call cannot keep `CoStart` from firing its signal.
  try {
    Inject<Crashlytics>().SetUserId(userId);
    Inject<FirebaseAnalytics>().SetUserId(mayTrack ? advertising.Id : userId);
  } catch (const std::exception& error) {
    DebugManager::LogException(error);
  }
}

}  // namespace Kavento::Faceton
