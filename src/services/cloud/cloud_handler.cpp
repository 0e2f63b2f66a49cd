/*
 * Runs cloud sync as coroutines over a sync wrapper. Switching sync on leads through CoStartUp to
 * signing in, whose success callback asks for a pass; a pass lists the records, reads settings if
 * they are still awaited, merges user data and uploads the result. One pass runs at a time, and
 * _isSyncEnable is tested again after waits, because the switch can change during any of them. The
 * rest decides when to offer sync to a player who has it off, with the answers kept in the user
 * prefs.
 */
#include "services/cloud/cloud_handler.h"

#include "engine/core/application.h"
#include "engine/core/signal_bus.h"
#include "engine/net/reachability.h"
#include "services/cloud/cloud_codec.h"
#include "services/cloud/cloud_merge.h"
#include "services/cloud/cloud_picture_records.h"
#include "services/cloud/google_play_wrapper.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using Key = GameEnums::UserPrefsKeys;
using CloudRecords::TimestampOf;

constexpr double kStartDelaySeconds = 2;
constexpr double kOfflineRetrySeconds = 5;
/// For signing in, and for uploads that are under way and would bring a record back.
constexpr double kErasurePatienceSeconds = 10;

/// What `cloud_sync_hint` says of the offer. A negative value ends it.
enum OfferState { kNeverAnswered = 0, kPutOffOnce = 1, kSyncStarted = -1, kDeclined = -2 };
// Both numbers count pictures that are at least half done, as GetCurrentImagesCount does.
constexpr int kPicturesForFirstOffer = 5;
constexpr int kPicturesForSecondOffer = 20;

/// The settings here are only defaults, standing in for those in the cloud.
bool AwaitsCloudSettings() { return UserPrefsManager::GetBoolean(Key::need_read_settings_from_cloud); }

}  // namespace

void CloudHandler::Initialize() {
  if (Instance) return;
  Instance = this;
  // Created even when sync is off, since the player may switch it on later and other methods use
  // the wrapper without a null check. Only signing in waits for the setting.
  _syncWrapper = std::make_shared<GooglePlayWrapper>();
  _pictureRecords = std::make_shared<CloudPictureRecords>(*_syncWrapper);
  Inject<Application>().OnPause.Subscribe(_syncWrapper.get(), &ISyncWrapper::ApplicationInBackground);

  _isSyncEnable = _runtimeGameConfig->Settings()->SyncEnableNew;
  if (_isSyncEnable) _initCoroutine = StartRoutine(CoStartUp());
}

void CloudHandler::Sync() {
  // A start-up under way needs no help: its sign-in calls GetRecords by itself.
  if (!_isSyncEnable || _initCoroutine) return;
  // The value is negative, so CheckShowSaveMyWorksDialog makes no more offers, even if sync is
  // switched off later.
  UserPrefsManager::SetInt(Key::cloud_sync_hint, kSyncStarted, true);
  if (_syncWrapper->Authenticated()) {
    GetRecords();
  } else {
    _initCoroutine = StartRoutine(CoStartUp());
  }
}

void CloudHandler::ToggleSyncEnable(bool isEnable) {
  _checkInternet = isEnable;
  // Else a switch that the player turned on would stay on with nobody signed in, keeping nothing.
  _switchOffIfFalse = isEnable;
  SetSyncEnabled(isEnable);
}

void CloudHandler::SyncDisable() {
  SetSyncEnabled(false);
  if (CloudMerge::IsMainMenuActive()) _signalBus->Fire<UpdateSettingsSignal>();
}

void CloudHandler::SetSyncEnabled(bool isEnable) {
  _runtimeGameConfig->Settings()->SyncEnableNew = _isSyncEnable = isEnable;
  _runtimeGameConfig->SaveSettings();
  // Stops a start-up that is still waiting, or it would go on to sign in after the switch was
  // turned off. A running pass is left to end by its own checks, and Sync below returns at once
  // when sync is off.
  if (!isEnable) _initCoroutine.Stop();
  Sync();
}

void CloudHandler::SaveSettings() {
  // While the cloud's settings are awaited, the local ones are defaults, and uploading them would
  // overwrite the player's real ones.
  if (!_isSyncEnable || AwaitsCloudSettings()) return;
  _syncWrapper->SaveRecord(CloudRecords::kSettings, {DateTime::UtcNow(), ToNrbf(*_runtimeGameConfig->Settings())});
}

void CloudHandler::ForceSaveUserData() {
  if (_syncWrapper->Authenticated()) GetRecords();
}

void CloudHandler::DeleteAllRecords(Action<> completeCallback) {
  _syncWrapper->DeleteAllRecords(std::move(completeCallback));
}

Routine CloudHandler::EraseRecords(bool& isErased) {
  // With sync already off, this reports true at once and leaves the cloud untouched. Otherwise
  // sync goes off first, so that a running pass stops at its next check and uploads nothing behind
  // the deletion. The caller's bool must live until the routine ends.
  isErased = !std::exchange(_isSyncEnable, false);
  if (isErased) co_return;
  co_await WaitUntil([this] { return _syncWrapper->Authenticated() && !_pass && _syncWrapper->IsIdle(); },
                     kErasurePatienceSeconds);
  if (_syncWrapper->IsIdle()) {
    Reply<bool> deleted;
    // The completion callback brings no value, so true is bound in advance for the reply to carry.
    _syncWrapper->DeleteAllRecords(std::bind_front(deleted.Callback(), true));
    co_await deleted;
    Reply<std::optional<CloudListing>> listed;
    _syncWrapper->GetAllRecords(listed.Callback());
    const std::optional<CloudListing> left = co_await listed;
    // A listing that failed proves nothing and counts as not erased, which turns sync on again
    // below.
    isErased = left && left->empty();
  }
  _isSyncEnable = !isErased;
}

Routine CloudHandler::CoStartUp() {
  co_await Seconds(kStartDelaySeconds);
  // Only a player who has signed in before is held here until the network is back, with a new look
  // every 5 seconds. Anyone else goes on to the wrapper even when offline.
  const bool hasEverSignedIn = UserPrefsManager::GetInt(GooglePlayWrapper::kWasAuthenticatedKey) == 1;
  while (hasEverSignedIn && !Inject<Reachability>().IsReachable()) co_await Seconds(kOfflineRetrySeconds);

  // _switchOffIfFalse is used up by this one sign-in, while _checkInternet keeps its value for
  // later ones.
  _syncWrapper->Initialize({.OnSignedIn = Guarded(this, &CloudHandler::GetRecords),
                            .OnRefused = Guarded(this, &CloudHandler::SyncDisable),
                            .OnFinished = Guarded(this, &CloudHandler::OnFinishJobs),
                            .CheckInternet = _checkInternet,
                            .SwitchOffIfFalse = std::exchange(_switchOffIfFalse, false)});
}

void CloudHandler::OnFinishJobs() { _runtimeGameConfig->CheckProgressImagesSaves(); }

void CloudHandler::GetRecords() {
  // Requests made during a pass merge into one flag: three calls lead to one further pass, not
  // three.
  _isPassWanted = true;
  if (!_pass) _pass = StartRoutine(CoPasses());
}

Routine CloudHandler::CoPasses() {
  while (std::exchange(_isPassWanted, false) && _isSyncEnable) co_await CoPass();
}

Routine CloudHandler::CoPass() {
  Reply<std::optional<CloudListing>> listed;
  _syncWrapper->GetAllRecords(listed.Callback());
  const std::optional<CloudListing> items = co_await listed;
  // A failed listing ends the pass. An empty one does not: there is nothing to merge then, and the
  // first upload follows.
  if (!items || !_isSyncEnable) co_return;
  if (AwaitsCloudSettings()) co_await ReadSettings(*items);

  bool isMerged = false;
  bool isCopyUnseen = false;
  for (const std::string& name : CloudRecords::UserDataReadOrder(*items)) {
    // The loop ends at the first copy that merges. If the first name gives no record but the
    // second merges, the local data gains from it, yet the upload is skipped because one copy was
    // not seen. A record that arrives damaged counts as seen, so the next one is tried and the
    // upload still takes place.
    const std::optional<CloudRecord> record = co_await Read(name);
    if (!_isSyncEnable) co_return;
    isCopyUnseen |= !record;
    isMerged = record && Merge(name, *record, *items);
    if (isMerged) break;
  }
  if (!isMerged) _pictureRecords->CheckImagesFiles(*items);
  if (!isCopyUnseen && _isSyncEnable) co_await SaveUserData(*items);
}

Reply<std::optional<CloudRecord>> CloudHandler::Read(const std::string& name) {
  Reply<std::optional<CloudRecord>> record;
  _syncWrapper->ReadRecord(name, record.Callback());
  return record;
}

Routine CloudHandler::ReadSettings(CloudListing items) {
  std::shared_ptr<SettingsModel> settings;
  if (items.contains(CloudRecords::kSettings)) {
    const std::optional<CloudRecord> record = co_await Read(CloudRecords::kSettings);
    // Leaves the flag set, so the next pass asks again and SaveSettings stays blocked until then.
    if (!record || !_isSyncEnable) co_return;
    settings = Deserialize<SettingsModel>(CloudRecords::kSettings, *record);
  }
  if (settings) {
    // This installation syncs, whatever the copy says of the one that wrote it.
    settings->SyncEnableNew = true;
    _runtimeGameConfig->SetSettingsFromCloud(std::move(settings));
    // Kept in memory alone, they would be lost at the next start, since they are not asked for again, and that start's
    // first save of the settings would upload the old ones over them.
    _runtimeGameConfig->SaveSettings();
    if (CloudMerge::IsMainMenuActive()) _signalBus->Fire<UpdateSettingsSignal>();
  }
  // Also reached when the cloud has no settings or a damaged copy. The local ones then count as
  // the player's own and may be uploaded.
  UserPrefsManager::SetBoolean(Key::need_read_settings_from_cloud, false, true);
}

bool CloudHandler::Merge(const std::string& name, const CloudRecord& record, const CloudListing& items) {
  const std::shared_ptr<UserDataModel> userData = Deserialize<UserDataModel>(name, record);
  if (!userData) return false;
  // The merge returns the names of records that are no longer needed, and they are deleted here.
  for (const std::string& obsolete : CloudMerge::MergeUserData(*userData, record.Timestamp, items)) {
    _syncWrapper->DeleteRecord(obsolete);
  }
  return true;
}

Reply<bool> CloudHandler::SaveUserData(const CloudListing& items) {
  // Where this clock is behind another installation's, the new copy must still be the newest, or nobody would read it.
  const DateTime newest =
      std::max(TimestampOf(items, CloudRecords::kUserData1), TimestampOf(items, CloudRecords::kUserData2));
  // If this clock says 12:00:00.000 and the newest copy is from 12:05:00.000, the new one gets
  // 12:05:00.001. With a clock that is ahead of both copies, the present time is used.
  const DateTime timestamp = std::max(DateTime::UtcNow(), newest + TimeSpan::FromMilliseconds(1));

  UserDataModel& userData = *_runtimeGameConfig->UserData();
  userData.GreatModifyTimeStamp = timestamp.Ticks();
  // The upload takes the user data as it is now, so changes announced earlier in this pass are
  // included and need no pass of their own. A request that comes after this line still gets one.
  _isPassWanted = false;
  Reply<bool> saved;
  _syncWrapper->SaveRecord(CloudRecords::UserDataUploadName(items), {timestamp, ToNrbf(userData)}, saved.Callback());
  return saved;
}

void CloudHandler::CheckShowSaveMyWorksDialog() {
  if (_isSyncEnable || UserPrefsManager::GetInt(Key::cloud_sync_hint) < 0) return;
  // Zero means that no threshold has been stored yet. The first offer then comes with the fifth
  // half-done picture.
  if (UserPrefsManager::GetInt(Key::cloud_sync_hint_need_images) == 0) {
    UserPrefsManager::SetInt(Key::cloud_sync_hint_need_images, kPicturesForFirstOffer, true);
  }
  if (GetCurrentImagesCount() < UserPrefsManager::GetInt(Key::cloud_sync_hint_need_images)) return;
  _checkInternet = true;
  ShowOffer(false);
}

void CloudHandler::ShowSaveMyWorksAgainDialog() {
  if (_isSyncEnable || UserPrefsManager::GetInt(GooglePlayWrapper::kOfferAgainKey) != 1) return;
  // Cleared before the dialog opens, so one failed sign-in brings one offer, whatever the answer.
  UserPrefsManager::SetInt(GooglePlayWrapper::kOfferAgainKey, 0, true);
  _checkInternet = false;
  _switchOffIfFalse = true;
  ShowOffer(true);
}

void CloudHandler::ShowOffer(bool again) {
  _signalBus->Fire(DontLoseYourPicsSignal{again, Guarded(this, &CloudHandler::OnAcceptDialog),
                                          Guarded(this, &CloudHandler::OnDismissDialog)});
}

// Does not go through ToggleSyncEnable, which would overwrite the two sign-in flags that the offer
// has just set.
void CloudHandler::OnAcceptDialog() { SetSyncEnabled(true); }

void CloudHandler::OnDismissDialog() {
  // Dismissed at 5 pictures, the offer is put off until 20; dismissed again there, it is declined
  // for good, as the hint is no longer kNeverAnswered. A first dismissal with 20 or more pictures
  // declines at once.
  const bool asksOnceMore = UserPrefsManager::GetInt(Key::cloud_sync_hint) == kNeverAnswered &&
                            GetCurrentImagesCount() < kPicturesForSecondOffer;
  if (asksOnceMore) UserPrefsManager::SetInt(Key::cloud_sync_hint_need_images, kPicturesForSecondOffer, false);
  UserPrefsManager::SetInt(Key::cloud_sync_hint, asksOnceMore ? kPutOffOnce : kDeclined, true);
}

int CloudHandler::GetCurrentImagesCount() const {
  const auto isHalfDone = [](const auto& entry) { return entry.second->Progress >= 0.5f; };
  return std::ranges::count_if(_runtimeGameConfig->ProgressImagesGlobal().Images, isHalfDone);
}

}  // namespace Kavento::Faceton
