/*
 * Erases the player's data in a fixed order: the cloud's records, then the analytics and
 * notifications, then the preferences and files on the device. ErasePlayerData reports the outcome
 * through its reference argument, and FinishInterruptedErasure repeats only the local part. The
 * mark file ties the two together.
 */
#include "library_ui/settings/player_data_erasure.h"

#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/folders.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/key_value_store.h"
#include "platform/adjust_sdk.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_manager.h"
#include "services/cloud/cloud_handler.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {
namespace {

/// Time for a developer to see the event leave.
constexpr double kDebugPauseSeconds = 3;
constexpr std::string_view kMarkName = "erasing";

void ForgetAnalytics() {
  Inject<FirebaseAnalytics>().ResetAnalyticsData();
  Inject<FirebaseAnalytics>().SetAnalyticsCollectionEnabled(false);
  if (!DebugModeManager::isDebugBuild()) Inject<AdjustSdk>().GdprForgetMe();
}

// Sealing still has to leave deletion possible, as DeleteFiles works on these same folders
// afterwards.
void StopStoring(const Folders& folders) {
  for (const Path& folder : {folders.Data, folders.State, folders.Config}) Files::Seal(folder);
  // A return from the background may start a new session, in which nothing could be saved.
  Inject<Application>().OnPause.Subscribe(Object::Process(), [] { Inject<Application>().Quit(); });
}

/// The configuration folder also holds files that people wrote, so only the preferences go from there.
void DeleteFiles(const Folders& folders) {
  Files::DeleteContents(folders.Data, InstanceLock::kFileName);
  Files::DeleteContents(folders.State);
  Files::Delete(folders.Config / KeyValueStore::kFileName);
  // Goes last: an error thrown above skips this line, and the mark stays for the next start.
  Files::Delete(ErasureMarkOf(folders));
}

}  // namespace

Routine ErasePlayerData(ErasureResult& result) {
  // Starts as true, so that without a cloud handler the cloud counts as cleared and the erasure
  // goes on.
  bool isCloudClear = true;
  if (CloudHandler::Instance) co_await CloudHandler::Instance->EraseRecords(isCloudClear);
  result = ErasureResult::CloudFailed;
  if (!isCloudClear) co_return;

  // Has to be sent before ForgetAnalytics, which switches the collection off.
  AnalyticsManager::SendConfirmUserDataErase();
  co_await Seconds(DebugModeManager::isDebugBuild() ? kDebugPauseSeconds : 0);
  ForgetAnalytics();
  LocalPushesManager::Instance->ClearNotifications();
  try {
    // The mark lies in the configuration folder, which StopStoring seals, so it has to be written
    // first.
    Files::Write(ErasureMarkOf(Inject<Folders>()), "The player's data is being erased.\n");
    StopStoring(Inject<Folders>());
    Inject<KeyValueStore>().DeleteAll();
    // The files are deleted off the main thread. std::bind_front copies the folders, so the worker
    // doesn't depend on the injected object.
    co_await RunOnWorker(std::bind_front(DeleteFiles, Inject<Folders>()));
    result = ErasureResult::Erased;
  } catch (const FileError& error) {
    DebugManager::LogError(error.what());
    result = ErasureResult::DeviceFailed;
  }
}

Path ErasureMarkOf(const Folders& folders) { return folders.Config / kMarkName; }

void FinishInterruptedErasure() {
  const Folders& folders = Inject<Folders>();
  if (!Files::Exists(ErasureMarkOf(folders))) return;
  Log::Info("Finishing the erasure of the player's data that was cut short");
  Inject<KeyValueStore>().DeleteAll();
  // If a deletion fails here, the mark is still there and the next start tries again.
  Log::Catching([&folders] { DeleteFiles(folders); });
}

}  // namespace Kavento::Faceton
