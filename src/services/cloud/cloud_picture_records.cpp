/*
 * Compares the cloud's records of each picture with the device, and queues reads for the newer
 * ones and deletions for completed pictures. Progress goes from CheckSaveFiles through
 * OnProgressRead into CloudMerge, with a shared count of open reads that tells when the batch is
 * over. A screenshot goes from CheckScreenshot to OnScreenshotRead, is saved as a file, and gets
 * its date and signal in OnScreenshotSaved. Syncing may be switched off while a read waits, so
 * both read handlers ask again before they use the content.
 */
#include "services/cloud/cloud_picture_records.h"

#include "engine/core/signal_bus.h"
#include "platform/java_bridge.h"
#include "services/cloud/cloud_codec.h"
#include "services/cloud/cloud_merge.h"
#include "services/cloud/i_sync_wrapper.h"
#include "shell/debug/debug_manager.h"
#include "shell/signals/image_list_signals.h"
#include "state/catalogue/work_history_images.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

using CloudRecords::CanReadFile;
using CloudRecords::GetImageId;
using GameEnums::DevicePower;

bool CheckNotDeletedImage(const std::string& key, DateTime timestamp) {
  // A record up to a millisecond older than the deletion still passes: for a deletion at 5000 ms,
  // 4999 passes and 4998 does not.
  return !CloudRecords::CanSaveFile(CloudMerge::LocalDeletionTime(key), timestamp);
}

bool IsOlderThan(const Path& file, DateTime timestamp) {
  try {
    return CanReadFile(Files::LastWriteTime(file), timestamp);
  } catch (const FileError& error) {
    DebugManager::LogException(error);
    // A file whose time cannot be read counts as not older, so the screenshot on the device stays.
    return false;
  }
}

void SetLastWriteTime(const Path& file, DateTime time) {
  try {
    Inject<JavaBridge>().CallStatic(JavaClasses::kFileTools, "setLastModifiedTime", {file.string(), time.Ticks()});
  } catch (const JavaError& error) {
    DebugManager::LogException(error);
  }
}

}  // namespace

void CloudPictureRecords::CheckImagesFiles(const CloudListing& items) {
  CheckSaveFiles(items);
  CheckScreenshots(items);
}

void CloudPictureRecords::CheckSaveFiles(const CloudListing& items) {
  std::vector<std::string> names;
  std::vector<std::string> keys;
  for (const auto& [name, timestamp] : items) {
    if (!CloudRecords::IsProgress(name)) continue;
    const std::string key = GetImageId(name);
    if (_runtimeGameConfig->IsImageInCompleted(key)) {
      _cloud->DeleteRecord(name);
    } else if (CanReadFile(CloudMerge::LocalProgressTime(key), timestamp) && CheckNotDeletedImage(key, timestamp)) {
      names.push_back(name);
      keys.push_back(key);
    }
  }
  if (names.empty()) return;

  _runtimeGameConfig->WorkHistoryImages().SetupFakeKeys(keys);
  _signalBus->Fire(ProgressImageUpdateSignal{"", true});
  // Raised for the whole batch before the first request, since ReadRecord can answer at once, with
  // nothing, when signed out or when the same read is waiting. Added rather than set, because an
  // earlier batch may still be open.
  _progressImageCount += std::ssize(names);
  for (const std::string& name : names) {
    _cloud->ReadRecord(name, std::bind_front(Guarded(this, &CloudPictureRecords::OnProgressRead), name));
  }
}

void CloudPictureRecords::OnProgressRead(const std::string& name, const std::optional<CloudRecord>& record) {
  if (record && IsSyncEnabled()) {
    if (const auto progress = Deserialize<ProgressRecord>(name, *record)) {
      CloudMerge::OnReadProgress(GetImageId(name), *progress);
    }
  }
  // Failed reads count too, or the batch would not end. With two reads, the first answer leaves 1
  // and returns; the second leaves 0 and does the saving and updating once.
  if (--_progressImageCount > 0) return;
  _runtimeGameConfig->SaveUserData();
  _runtimeGameConfig->WorkHistoryImages().UpdateKeys();
  _signalBus->Fire(ProgressImageUpdateSignal{"", true});
}

void CloudPictureRecords::CheckScreenshots(const CloudListing& items) {
  std::set<std::string> handled;
  for (const auto& [name, timestamp] : items) {
    if (!name.ends_with(CloudRecords::kScreenshotEnding)) continue;
    const std::string key = GetImageId(name);
    handled.insert(key);
    if (_runtimeGameConfig->IsImageInCompleted(key)) {
      _cloud->DeleteRecord(name);
    } else {
      CheckScreenshot(key, timestamp, true);
    }
  }
  // Runs after the first loop because it needs the full set of handled pictures: a save record's
  // time is used only where no screenshot is listed for the key.
  for (const auto& [name, timestamp] : items) {
    const std::string key = GetImageId(name);
    if (name.ends_with(CloudRecords::kSaveEnding) && !handled.contains(key)) CheckScreenshot(key, timestamp, false);
  }
}

void CloudPictureRecords::CheckScreenshot(const std::string& key, DateTime timestamp, bool canRead) {
  const std::shared_ptr<ImageModel> image = _runtimeGameConfig->Images()->GetImage(key);
  if (!image || _runtimeGameConfig->IsImageInCompleted(key) || !CheckNotDeletedImage(key, timestamp)) return;

  const std::string name = image->GetScreenshot(DevicePower::LOW);
  const std::optional<Path> file = _fileManager->UserScreenshotPath(name);
  // An existing file must be older than the record; a missing one is fetched only with `canRead`.
  if (!file || !(Files::Exists(*file) ? IsOlderThan(*file, timestamp) : canRead)) return;
  _cloud->ReadRecord(name, std::bind_front(Guarded(this, &CloudPictureRecords::OnScreenshotRead), name));
}

void CloudPictureRecords::OnScreenshotRead(const std::string& name, std::optional<CloudRecord> record) {
  if (!record || record->Data.empty() || !IsSyncEnabled()) return;
  const auto onSaved = Guarded(this, &CloudPictureRecords::OnScreenshotSaved);
  _fileManager->SaveScreenshot(name, std::move(record->Data),
                               std::bind_front(onSaved, GetImageId(name), record->Timestamp));
}

void CloudPictureRecords::OnScreenshotSaved(const std::string& key, DateTime timestamp,
                                            const std::optional<Path>& file) {
  if (!file) return;
  // The file takes the record's time, which IsOlderThan compares at the next check; otherwise it
  // would carry the moment of saving.
  SetLastWriteTime(*file, timestamp);
  if (const std::shared_ptr<ImageModel> image = _runtimeGameConfig->Images()->GetImage(key)) {
    // Dropped only once the new screenshot is on disk, so a failed save leaves the old ones in
    // place.
    _fileManager->DeleteScreenshot(DevicePower::HIGHT, *image);
    _fileManager->DeleteScreenshot(DevicePower::MEDIUM, *image);
  }
  _signalBus->Fire(ScreenshotImageUpdateSignal{key});
}

bool CloudPictureRecords::IsSyncEnabled() const { return _runtimeGameConfig->Settings()->SyncEnableNew; }

}  // namespace Kavento::Faceton
