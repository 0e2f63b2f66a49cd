#pragma once

#include "engine/core/service.h"

namespace Kavento {
class FirebaseRemoteConfig;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class GameConfig;
class GlobalCoroutineManager;
class RuntimeGameConfig;

/// Fetches the remote values once per process, after analytics is ready and consent is settled, puts them into
/// GameConfig, stores them, and fires FirebaseRemoteConfigInitializeSignal. One lives for the whole process.
class RemoteConfigManager : public Service, public IInitializable {
 public:
  static inline Handle<RemoteConfigManager> Instance;

  void Initialize() override;

  /// The fetched values have been copied.
  bool IsComplete() const { return _isComplete; }
  bool IsFetchSuccessful() const { return _isFetchSuccessful; }

 private:
  void OnInitializeFirebase();
  void SetDefaultsAndFetch();
  Routine CoSetDefaultsAndFetch();
  void FetchData();
  void FetchComplete();
  void SaveRemoteConfig();

  Injected<FirebaseRemoteConfig> _remoteConfig;
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  bool _initializing = false;
  bool _isComplete = false;
  bool _isFetchSuccessful = false;
};

}  // namespace Kavento::Faceton
