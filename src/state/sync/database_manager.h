#pragma once

#include "engine/core/service.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class GlobalCoroutineManager;
class RuntimeGameConfig;
struct SyncBudget;

/// Keeps the device's copy of the servers' tables current, and fills the catalogue. Whatever fails, the stored copy
/// stays in use. A scene's container owns it; a sync outlives the scene.
class DatabaseManager : public Service {
 public:
  /// Connected once a sync has ended, whatever it fetched.
  static inline GameEnums::DatabaseStatus Status = GameEnums::DatabaseStatus::Connectivity;
  static inline bool IsHaveInternetWhileUpdated = false;

  /// Runs one sync, in about ten seconds at most, and calls back once. Banners, music and news may arrive later.
  void ReadConfigs(Action<> callback = {});
  /// Fetches the server list alone, if the versions document has a newer one. A sync always fetches it.
  Routine CoReadServers(int timeout);

 private:
  Routine ReadConfigsCoroutine(Action<> callback);
  Routine CoSync();
  Routine CoReadServersAndVersions(SyncBudget budget);
  Routine CoReadImages(SyncBudget budget);
  Routine CoReadTables(SyncBudget budget);
  Routine CoReadLocalization(SyncBudget budget);
  void EndSync();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  bool _isFirstTimeImageLoaded = true;
};

}  // namespace Kavento::Faceton
