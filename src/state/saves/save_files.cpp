#include "state/saves/save_files.h"

#include <atomic>
#include <set>

#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "engine/storage/format_error.h"
#include "engine/storage/key_value_store.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/localization/localization_manager.h"
#include "state/files/storage_manager.h"
#include "state/outside_name.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// A file that is shorter counts as missing.
constexpr size_t kSmallestFile = 2;

/// A change that has been asked for and has not yet succeeded: the file's new content, or none to delete it.
struct Pending {
  Path File;
  std::optional<Bytes> Content;
  bool RenewsBackup = true;
  /// The save that asked for it: the higher, the newer. The changes of one save land together.
  std::uint64_t Save = 0;
};

/// A change of a save under way; its content is made where it is written, and a deletion has nothing to make it.
struct Job {
  Path File;
  std::function<Bytes()> MakeContent;
  bool RenewsBackup = true;
};

/// A save's changes, the pending ones that must land with them, and those of the earlier saves.
struct PreparedSave {
  Path Record;
  Path OtherFolder;
  std::uint64_t Save = 0;
  std::vector<Job> Jobs;
  std::vector<Pending> Retries;
  bool IsEveryFileNamed = true;
};

std::optional<WorkerTask<std::vector<Pending>>> backgroundSave;

/// Main thread only, as are the rest. At most one for each file, with the newest content that it was to have.
std::vector<Pending> pendingWrites;
std::uint64_t lastSave = 0;
/// Whether the save that a kill may have cut short has been finished in this game.
bool isInterruptedSaveFinished = false;

/// Files whose own copy did not load where their backup did.
std::set<Path> unsoundFiles;

[[maybe_unused]] const bool kNothingPendingInEachGame = (Runtime::AddFreshStart([] {
                                                           backgroundSave.reset();
                                                           pendingWrites.clear();
                                                           lastSave = 0;
                                                           isInterruptedSaveFinished = false;
                                                         }),
                                                         true);

/// Whether the write of `path` that is about to start may take the present file for the backup. A backup that could
/// not be read stays as it is.
bool RenewsBackup(const Path& path) { return unsoundFiles.erase(path) == 0 && !Files::IsHeld(Files::BackupOf(path)); }

/// Beside the folders of the saves, so that it can name them all.
Path RecordPath() { return Inject<Folders>().Data / SaveFiles::kBatchRecord; }

/// The folder, besides the record's, whose files a batch may change: the settings store's.
Path OtherFolder() { return Inject<Folders>().Config; }

/// Whether the texts have loaded that the player can be told in.
bool isTellingUnreadable = false;
[[maybe_unused]] const bool kToldInEachGameOnceItsTextsLoad =
    (Runtime::AddFreshStart([] { isTellingUnreadable = false; }), true);

/// Tells the player, once for each, of the files that are there and could not be read: the game keeps them as they are,
/// and what it would save over them waits.
void TellUnreadable() {
  if (!isTellingUnreadable) return;
  std::vector<FileError> held = Files::TakeNewlyHeld();
  if (held.empty()) return;
  MainThread::Post([held = std::move(held)] {
    const NativePopupManager* const popups = Injected<NativePopupManager>();
    if (!popups) return;
    std::string text = LocalizationManager::GetValue("error_message_cantread");
    for (const FileError& error : held) text += fmt::format("\n\n{}", Log::Escaped(error.what()));
    popups->ShowPopup(LocalizationManager::GetValue("error_message_title"), text, false);
  });
}

/// What failed in a save on a worker is pending from the moment that the save is over; and before anything else is
/// read or written, a save that a kill cut short lands whole.
void Settle() {
  if (!std::exchange(isInterruptedSaveFinished, true)) {
    try {
      const Path other = OtherFolder();
      Files::FinishBatch(RecordPath(), std::span(&other, 1));
    } catch (const std::exception& error) {
      DebugManager::LogException(error);
    }
  }
  if (auto save = std::exchange(backgroundSave, {})) std::ranges::move(save->Take(), back_inserter(pendingWrites));
  TellUnreadable();
}

std::optional<Pending> TakePending(const Path& path) {
  const auto found = std::ranges::find(pendingWrites, path, &Pending::File);
  if (found == pendingWrites.end()) return std::nullopt;
  Pending pending = std::move(*found);
  pendingWrites.erase(found);
  return pending;
}

std::optional<Path> RelativePath(const SaveFile& file) {
  return CheckedPath(Path(Inject<GameConfig>().GetGameConfigValue(file.Folder)) / file.Subfolder, file.Name);
}

/// The data folder, and then the one that it was at the last save of the user data.
std::vector<Path> DataFolders() {
  std::vector<Path> folders{Inject<Folders>().Data};
  const Path older = UserPrefsManager::GetString(GameEnums::UserPrefsKeys::last_assets_folder);
  if (!older.empty() && older != folders.front()) folders.push_back(older);
  return folders;
}

/// Whether the player has been told that the game cannot save. Once is enough: the game keeps what it holds and tries
/// again at every save, which may well succeed later.
std::atomic<bool> isFailureTold = false;
[[maybe_unused]] const bool kToldAgainInEachGame = (Runtime::AddFreshStart([] { isFailureTold = false; }), true);

void TellFailure() {
  if (isFailureTold.exchange(true)) return;
  MainThread::Post([] {
    if (const NativePopupManager* const popups = Injected<NativePopupManager>()) {
      popups->ShowPopup("error_message_title", "error_message_cantsave", true);
    }
  });
}

/// A file's failure is logged unless it failed for that reason last time.
void ReportFailure(const std::exception& error, const Path& record) {
  const auto* const fileError = dynamic_cast<const FileError*>(&error);
  if (fileError) {
    StorageManager::ReportFailure(*fileError);
  } else {
    StorageManager::ReportFailure(record, error);
  }
  // The player has been told of a file that could not be read, which no save can change.
  if (!fileError || !Files::IsHeld(fileError->File())) TellFailure();
}

/// Lands the changes of one save, or answers them when that failed.
std::vector<Pending> Land(const Path& record, const Path& other, std::vector<Pending> batch) {
  std::vector<FileChange> changes;
  changes.reserve(batch.size());
  for (const Pending& pending : batch) changes.push_back({pending.File, pending.Content, pending.RenewsBackup});
  try {
    Files::WriteBatch(record, changes, std::span(&other, 1));
  } catch (const FileError& error) {
    ReportFailure(error, record);
    return batch;
  } catch (const FormatError& error) {
    ReportFailure(error, record);
    return batch;
  }
  for (const Pending& pending : batch) StorageManager::ForgetFailure(pending.File);
  StorageManager::ForgetFailure(record);
  return {};
}

/// The changes of one save land together, and then, if they did, the pending ones, each save's together and the
/// newest first. Answers what did not land, with its content.
std::vector<Pending> WriteAll(PreparedSave save) {
  std::vector<Pending> batch;
  for (Job& job : save.Jobs) {
    batch.push_back(
        {job.File, job.MakeContent ? std::optional(job.MakeContent()) : std::nullopt, job.RenewsBackup, save.Save});
  }
  std::vector<Pending> failed = batch.empty() ? batch : Land(save.Record, save.OtherFolder, std::move(batch));
  if (!failed.empty()) {
    std::ranges::move(save.Retries, back_inserter(failed));
    return failed;
  }
  std::vector<Pending>& retries = save.Retries;
  std::ranges::stable_sort(retries, std::greater{}, &Pending::Save);
  for (auto first = retries.begin(); first != retries.end();) {
    const auto last =
        std::find_if(first, retries.end(), [&](const Pending& retry) { return retry.Save != first->Save; });
    std::ranges::move(
        Land(save.Record, save.OtherFolder, {std::make_move_iterator(first), std::make_move_iterator(last)}),
        back_inserter(failed));
    first = last;
  }
  return failed;
}

/// A save's changes take the place of the pending ones of their files. The other changes of the saves that those were
/// pending with join them, as they were to land together.
PreparedSave PrepareSave(std::vector<SaveDraft> drafts) {
  Settle();
  PreparedSave save{.Record = RecordPath(), .OtherFolder = OtherFolder(), .Save = ++lastSave};
  std::set<std::uint64_t> joined;
  for (SaveDraft& draft : drafts) {
    const std::optional<Path> file = SaveFiles::GetLocalPath(draft.File);
    if (!file) {
      save.IsEveryFileNamed = false;
      continue;
    }
    const std::optional<Pending> replaced = TakePending(*file);
    if (replaced) joined.insert(replaced->Save);
    save.Jobs.push_back({*file, std::move(draft.MakeContent), replaced ? replaced->RenewsBackup : RenewsBackup(*file)});
  }
  for (Pending& pending : pendingWrites) {
    if (!joined.contains(pending.Save)) {
      save.Retries.push_back(std::move(pending));
      continue;
    }
    std::function<Bytes()> content;
    if (pending.Content) content = [content = std::move(*pending.Content)] { return content; };
    save.Jobs.push_back({pending.File, std::move(content), pending.RenewsBackup});
  }
  pendingWrites.clear();
  return save;
}

/// A copy too short to hold a record, or that is no file at all, is damaged, which is logged; a missing one is not.
bool HoldsRecord(const Path& copy) {
  try {
    if (!Files::Found(copy)) return false;
    const uint64_t size = Files::Size(copy);
    if (size < kSmallestFile) throw FormatError(size == 0 ? "it is empty" : "it holds a single byte");
    return true;
  } catch (const std::runtime_error& error) {
    SaveFiles::ReportUnreadable(copy, error);
    return false;
  }
}

bool IsPending(const Path& path) {
  return std::ranges::find(pendingWrites, path, &Pending::File) != pendingWrites.end();
}

bool SaveNow(std::vector<SaveDraft> drafts, KeyValueStore* settings) {
  std::optional<FileChange> settingsChange = settings ? settings->Unsaved() : std::nullopt;
  // A store that could not be read cannot change in this game; the rest of the batch need not wait for it.
  if (settingsChange && Files::IsHeld(settingsChange->File)) settingsChange.reset();
  PreparedSave save = PrepareSave(std::move(drafts));
  const bool isEveryFileNamed = save.IsEveryFileNamed;
  if (settingsChange) {
    save.Jobs.push_back({settingsChange->File, [content = std::move(*settingsChange->Content)] { return content; },
                         settingsChange->KeepsBackup});
  }
  std::vector<Path> files;
  for (const Job& job : save.Jobs) files.push_back(job.File);
  pendingWrites = WriteAll(std::move(save));
  if (settingsChange &&
      std::erase_if(pendingWrites, [&](const Pending& pending) { return pending.File == settingsChange->File; }) == 0) {
    settings->MarkSaved();
  }
  return isEveryFileNamed && std::ranges::none_of(files, IsPending);
}

}  // namespace

std::optional<Path> SaveFiles::GetLocalPath(const SaveFile& file) {
  const auto relative = RelativePath(file);
  return relative ? std::optional(Inject<Folders>().Data / *relative) : std::nullopt;
}

bool SaveFiles::Save(std::vector<SaveDraft> drafts) { return SaveNow(std::move(drafts), nullptr); }

bool SaveFiles::SaveWithSettings(std::vector<SaveDraft> drafts) {
  return SaveNow(std::move(drafts), &Inject<KeyValueStore>());
}

bool SaveFiles::WriteFile(const SaveFile& file, ByteView content) {
  return Save({{file, [content] { return Bytes(content.begin(), content.end()); }}});
}

void SaveFiles::SaveText(const SaveFile& file, std::string text, bool async) {
  if (text.size() < kSmallestFile) return;
  std::vector<SaveDraft> drafts{{file, [content = Bytes(text.begin(), text.end())] { return content; }}};
  async ? SaveInBackground(std::move(drafts)) : static_cast<void>(Save(std::move(drafts)));
}

void SaveFiles::SaveInBackground(std::vector<SaveDraft> drafts) {
  PreparedSave save = PrepareSave(std::move(drafts));
  if (save.Jobs.empty() && save.Retries.empty()) return;
  backgroundSave = RunOnWorker([save = std::move(save)]() mutable { return WriteAll(std::move(save)); });
}

bool SaveFiles::Delete(const SaveFile& file) { return Save({SaveDraft::Deletion(file)}); }

std::vector<SaveFiles::Copy> SaveFiles::SavedCopies(const SaveFile& file) {
  Settle();
  const auto relative = RelativePath(file);
  if (!relative) return {};

  std::vector<Copy> copies;
  for (const Path& folder : DataFolders()) {
    copies.push_back({folder / *relative, SaveSource::Saved});
    copies.push_back({Files::BackupOf(folder / *relative), SaveSource::Backup});
  }
  std::erase_if(copies, [](const Copy& copy) { return !HoldsRecord(copy.File); });
  return copies;
}

bool SaveFiles::IsOnDisk(const SaveFile& file) {
  Settle();
  const auto relative = RelativePath(file);
  if (!relative) return false;
  const auto isThere = [](const Path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
  };
  return std::ranges::any_of(DataFolders(), [&](const Path& folder) {
    return isThere(folder / *relative) || isThere(Files::BackupOf(folder / *relative));
  });
}

std::optional<Path> SaveFiles::ShippedDefault(const SaveFile& file) {
  auto relative = RelativePath(file);
  if (!relative) return std::nullopt;
  *relative += ".json";
  if (!_streamingConfig) _streamingConfig = StreamingConfig::Load();
  return _streamingConfig->IsFileExits(*relative) ? std::optional(Inject<Folders>().Assets / *relative) : std::nullopt;
}

void SaveFiles::NoteLoaded(const SaveFile& file, const Copy& copy) {
  const auto path = GetLocalPath(file);
  if (!path) return;
  unsoundFiles.erase(*path);
  if (copy.Source != SaveSource::Backup) return;
  DebugManager::LogException(
      std::runtime_error("Lost primary save file: " + (Path(file.Subfolder) / file.Name).native()));
  if (copy.File == Files::BackupOf(*path)) unsoundFiles.insert(*path);
}

std::optional<SaveFiles::PendingChange> SaveFiles::FindPending(const SaveFile& file) {
  Settle();
  const auto path = GetLocalPath(file);
  if (!path) return std::nullopt;
  const auto found = std::ranges::find(pendingWrites, *path, &Pending::File);
  return found == pendingWrites.end() ? std::nullopt : std::optional(PendingChange{found->Content});
}

void SaveFiles::StartTellingUnreadable() {
  isTellingUnreadable = true;
  TellUnreadable();
}

void SaveFiles::ReportUnparsed(const std::exception& error) { DebugManager::LogException(error); }

void SaveFiles::ReportUnreadable(const Path& path, const std::exception& error) {
  if (dynamic_cast<const FormatError*>(&error)) return StorageManager::ReportDamaged(path.native(), error);
  DebugManager::LogExceptionFormat(error, "{0}\r\n{1}", path.native(), error.what());
  TellUnreadable();
}

}  // namespace Kavento::Faceton
