#pragma once

#include "engine/core/service.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

/// Checks that Firebase can run, waits for consent, sets the user ids and fires `FirebaseInitializeSignal`. A surviving
/// service; each scene that binds it repeats the signal, or the check if that had failed.
class FirebaseManager : public Service, public IInitializable {
 public:
  static inline Handle<FirebaseManager> Instance;

  /// Whether Firebase is usable.
  static bool IsComplete() { return Instance && Instance->_isComplete; }

  void Initialize() override;

 private:
  Routine CoStart();
  Routine CoSetUserIds();

  Injected<SignalBus> _signalBus;
  bool _isComplete = false;
  RoutineHandle _start;
};

}  // namespace Kavento::Faceton
