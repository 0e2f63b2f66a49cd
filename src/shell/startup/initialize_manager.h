#pragma once

#include "engine/core/service.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class DatabaseManager;
class GameConfig;
class GlobalCoroutineManager;
class RuntimeGameConfig;
class SceneLoader;
class UISplashScreen;

/// Takes the game from its first frame to the main menu, behind the loading cover. After a soft restart it only syncs
/// the content again. The initialisation scene owns it.
class InitializeManager : public Service, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void StartAnrCatcherOnce() const;
  void OnFirebaseRemoteConfigInitialized() { _firebaseRemoteConfigInitialized = true; }
  void OnOpenMyWorksFromNotification();

  Routine CoCheckIDFA();
  Routine Initialization();
  void PrepareDevice() const;
  Routine CoInitialization();
  Routine CoCheckNextScene();

  void StartAdsOnce() const;
  Routine CoLoadStoredState();
  void LoadDataFromServer();
  Routine CoSettleConsent();
  static void AcceptConsentWhereItApplies();
  static Routine CoActivateLateAds();
  static void CheckOpenByPush();
  WaitUntil RemoteConfigResult() const;
  void ApplyStoredRemoteValues() const;
  void AdoptConfigOfNewVersion() const;
  static void ActivateAds();

  /// The start-up runs again when the connection returns; these two steps do not, nor does reading the launch link.
  static inline bool _isInitializedAnrCatcher = false;
  static inline bool _areAdsStarted = false;
  /// Waits for an ad stack that was not ready when the start-up ended.
  static inline RoutineHandle _lateAds;
  /// Each game begins without them.
  static const bool _forgottenByEachGame;

  Injected<SceneLoader> _sceneLoader;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<GameConfig> _gameConfig;
  Injected<DatabaseManager> _databaseManager;
  Injected<UISplashScreen> _splashScreen;
  Injected<SignalBus> _signalBus;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  bool _firebaseRemoteConfigInitialized = false;
  bool _isStateLoaded = false;
  bool _readConfigsFinished = false;
};

}  // namespace Kavento::Faceton
