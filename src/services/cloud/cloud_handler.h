#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/reply.h"
#include "engine/core/service.h"
#include "services/cloud/cloud_records.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class CloudPictureRecords;
class ISyncWrapper;
class RuntimeGameConfig;

/// Keeps the player's state in step with the cloud, and offers that to players who have not switched it on. A surviving
/// service, first bound by the main menu.
///
/// The user data lives in two alternating records. A pass lists the records, merges the newest copy that can be read,
/// and replaces the older one. Nothing is uploaded over a copy that could not be looked at.
class CloudHandler : public Service, public IInitializable {
 public:
  static inline Handle<CloudHandler> Instance;

  void Initialize() override;

  /// One pass, if sync is on; signs in first when need be. Asked for during a pass, it follows that pass.
  void Sync();
  /// Whether a pass is running, or the wait that precedes signing in.
  bool IsSyncing() const { return _initCoroutine || _pass; }

  /// Stores the player's switch in the settings and saves them.
  void ToggleSyncEnable(bool isEnable);
  /// The same, for when signing in was refused; an open settings page is told.
  void SyncDisable();

  /// Uploads the settings.
  void SaveSettings();
  /// Brings a change of the user data to the cloud, merging what is there first.
  void ForceSaveUserData();

  /// Offers cloud saving once enough pictures are half done.
  void CheckShowSaveMyWorksDialog();
  /// Offers it again after a sign-in that failed twice.
  void ShowSaveMyWorksAgainDialog();

  /// While sync is on: stops it and deletes every record. Unless the cloud is then seen to be empty, `isErased` is
  /// false and sync stays on; otherwise nothing is uploaded any more.
  Routine EraseRecords(bool& isErased);

  /// For developers. The callback runs when the last record is gone, or when they could not be listed.
  void DeleteAllRecords(Action<> completeCallback = {});

 private:
  Routine CoStartUp();
  void OnFinishJobs();
  void GetRecords();
  Routine CoPasses();
  Routine CoPass();
  Reply<std::optional<CloudRecord>> Read(const std::string& name);
  Routine ReadSettings(CloudListing items);
  /// False for a copy that is empty or damaged.
  bool Merge(const std::string& name, const CloudRecord& record, const CloudListing& items);
  Reply<bool> SaveUserData(const CloudListing& items);
  void SetSyncEnabled(bool isEnable);

  void ShowOffer(bool again);
  void OnAcceptDialog();
  void OnDismissDialog();
  int GetCurrentImagesCount() const;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  std::shared_ptr<ISyncWrapper> _syncWrapper;
  std::shared_ptr<CloudPictureRecords> _pictureRecords;
  RoutineHandle _initCoroutine;
  RoutineHandle _pass;
  bool _isPassWanted = false;
  bool _isSyncEnable = false;
  bool _checkInternet = false;
  bool _switchOffIfFalse = false;
};

}  // namespace Kavento::Faceton
